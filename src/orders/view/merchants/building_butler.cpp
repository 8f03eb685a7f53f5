/*
 * Sets up the butler's house as a merchant building and decides what selecting it does. Refresh
 * runs first so that the choice rests on the merchant's current state: a butler who is here opens
 * the modal, and otherwise the selection falls back to that of a plain building.
 */
#include "orders/view/merchants/building_butler.h"

#include "buildings/view/building_visual.h"
#include "engine/animation/rig_renderer.h"
#include "gamedata/tables/order_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "orders/domain/merchants/merchant_service.h"
#include "orders/view/countdown.h"
#include "orders/view/order_marker.h"
#include "production/domain/speed_up_cost.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

using namespace Merchant;

BuildingButler::BuildingButler() : MerchantBuilding(MerchantType::MERCHANT_BUTLER, FeatureType::MERCHANT_BUTLER) {}

Task<> BuildingButler::SelectWithTargetItem(int itemId) {
  Refresh();
  if (!IsMerchantHere()) return Building::SelectWithTargetItem(itemId);
  OpenMerchantModal();
  return {};
}

}  // namespace Game::Scripts::Buildings
