/*
 * Holds the price last given by the plant panel and, on a click, requests the speed-up, after a
 * gem confirmation if it costs anything.
 */
#include "production/view/fields/speedup_plant_building_action.h"

#include "engine/render/sprite_renderer.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "production/domain/fields/messages.h"
#include "production/view/fields/field.h"
#include "ui/view.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::VodeField {

using namespace Vode::Plant;
using Vode::Craft::CraftState;

void SpeedupPlantBuildingAction::SetData(Field& field, const SpeedUpPrice& price) {
  building = field;
  _price = price.Price;
  _originPrice = price.OriginPrice;
}

Task<> SpeedupPlantBuildingAction::OnClick() {
  // The cell is copied, so a late confirmation needs neither this button nor the field.
  const Callback speedUp = [cell = building->TileMapPos] {
    VodeMessenger::PublishInbound(PlantSpeedUpInbound{.Position = cell});
  };
  // A price of 0 skips the confirmation and sends the request at once.
  if (_price > 0) return UiExtension::OpenModalConfirmGem(_price, _originPrice, ConfirmSpendGem::SpeedUp, speedUp);
  speedUp();
  return {};
}

}  // namespace Game::Scripts::VodeField
