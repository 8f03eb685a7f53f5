// The button on a field's panel that ripens its crop at once for gems.
#pragma once

#include "buildings/view/building_action.h"
#include "buildings/view/ticking.h"
#include "production/view/speed_up_price.h"

namespace Game::Scripts::VodeField {

class Field;

class SpeedupPlantBuildingAction : public Buildings::BuildingAction {
 public:
  SpeedupPlantBuildingAction() : BuildingAction(Buildings::BuildingActionEvent::SpeedUpPlant) {}

  void SetData(Field& field, const SpeedUpPrice& price);
  Task<> OnClick() override;

 private:
  int64_t _price = 0, _originPrice = 0;
};

}  // namespace Game::Scripts::VodeField
