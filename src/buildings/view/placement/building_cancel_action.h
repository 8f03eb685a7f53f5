// The button that ends a drag without placing: a building goes back where it was, and a new one is not built.
#pragma once

#include "buildings/view/building_action.h"

namespace Game::Scripts::Buildings {

class BuildingCancelAction : public BuildingAction {
 public:
  BuildingCancelAction() : BuildingAction(BuildingActionEvent::Cancel) {}

  Task<> OnClick() override;
  // Disabled while a tutorial is showing.
  void Show() override;
  void EnableAction();
  void DisableAction();

 private:
  bool _enabled = true;
};

}  // namespace Game::Scripts::Buildings
