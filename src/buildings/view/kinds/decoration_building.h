// A decoration: a tap tells its name, and placing one offers the next copy at once.
#pragma once

#include "buildings/view/building.h"

namespace Game::Scripts::Buildings {

class DecorationBuilding : public Building {
 public:
  // Away from home, where nothing is dragged, it also shows or hides the return button.
  Task<> Select() override;
  void ReleaseUISystem() override;
  void OnConfirmBuilding() override;

 private:
  void OnConstructBuilding(const Vode::Building::BuildingConstructOutbound& result) override;
  void ShowBuildingName() const;
  void HideUI();

  bool _isShowingUI = false;
};

}  // namespace Game::Scripts::Buildings
