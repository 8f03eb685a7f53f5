/*
 * Offers the button that sends a decoration to storage: it is hidden from Initialize until Show
 * finds an owned decoration, and a click only publishes a request.
 */
#include "buildings/view/placement/building_return_action.h"

#include "buildings/domain/messages.h"
#include "buildings/domain/player_building_extension.h"
#include "buildings/view/building.h"
#include "buildings/view/placement/building_drag_controller.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "obstacles/domain/messages.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "shop/domain/adverts/messages.h"
#include "shop/domain/state/ads_allowances.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;

void BuildingReturnAction::Initialize(Building& owner) {
  BuildingAction::Initialize(owner);
  Hide();
}

// The test result goes straight to SetActive, so Show on any other building hides the button. The
// UI controller can therefore call it without asking about type or owner first.
void BuildingReturnAction::Show() { SetActive(BuildingUtils::IsDecoratorBuilding(Id()) && building->IsOwned); }

Task<> BuildingReturnAction::OnClick() {
  if (BuildingUtils::IsDecoratorBuilding(Id())) {
    // The decoration is named by TileMapPos, the cell it was placed on, and not by the drag cell,
    // which may differ during a drag.
    VodeMessenger::PublishInbound(BuildingMoveToStorageInbound{.Position = building->TileMapPos});
  }
  return {};
}

}  // namespace Game::Scripts::Buildings
