// The button over a building under construction that finishes it at once for gems.
#pragma once

#include "buildings/view/building_action.h"
#include "buildings/view/ticking.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Buildings {

class SpeedupUpgradeBuildingAction : public BuildingAction {
 public:
  SpeedupUpgradeBuildingAction() : BuildingAction(BuildingActionEvent::SpeedupUpgrade) {}

  // In gems, after and before the day's discount.
  void SetData(Building& owner, int64_t price, int64_t originPrice);
  float MapDepth() const override { return BuildingDepth(); }
  Task<> OnClick() override;

 private:
  int64_t _price = 0;
  int64_t _originPrice = 0;
};

}  // namespace Game::Scripts::Buildings
