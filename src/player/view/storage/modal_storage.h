// The player's items by category, how full the storage is, and the way to a bigger one.
#pragma once

#include "ui/lists/modal_multi_tabs.h"

namespace Com::Orvan::Vode::Building {
class PlayerBuildingInMap;
}

namespace Game::Scripts {

class ModalStorage : public ModalMultiTabs {
 public:
  void Initialize(const Arguments& args) override;
  void DisableScroll(bool isDisable) { _scroller->SetEnabled(!isDisable); }

 private:
  void Bind(Binder& bind) override;
  void SetTabName(ButtonTab& button) override;
  std::string TabName(int category) const override;

  void RefreshData();
  void SetData();
  Task<> OnClickUpgrade();

  std::vector<Shared<Vode::Building::PlayerBuildingInMap>> _listUpgradeAbleStorage;
  Ref<Label> totalStorage, _textLevelRequired;
  Ref<Slider> _fullness;
  Ref<Button> _buttonUpgrade;
  Ref<Node> validUpgrade, invalidUpgrade;
};

}  // namespace Game::Scripts
