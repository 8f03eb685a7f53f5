// Puts a decoration into storage.
#pragma once

#include "buildings/view/building_action.h"

namespace Game::Scripts::Buildings {

class BuildingReturnAction : public BuildingAction {
 public:
  BuildingReturnAction() : BuildingAction(BuildingActionEvent::Return) {}

  void Initialize(Building& owner) override;
  Task<> OnClick() override;
  // Only for a decoration that the player owns.
  void Show() override;
};

}  // namespace Game::Scripts::Buildings
