/*
 * Hands out decorations for a price or for free, through the same checks but with separate limits
 * per player level. Both ways end in Store, which puts the copy into storage and saves. The
 * validation methods change nothing, so they can be asked without buying.
 */
#include "buildings/domain/decoration_shop_service.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "world/domain/current_island.h"
#include "world/domain/island_buildings.h"
#include "world/domain/map_utils.h"

namespace Com::Orvan::Vode::Building {

namespace {

using ShopRow = Csv::DecorationShopData::Entry;

// The caller picks the limit by passing one of the row's methods. Both are compared with the same
// count of owned copies: with a free limit of 1 and a buying limit of 3, a player who owns 1 gets
// no free copy but can still buy 2.
int Validate(int type, int (ShopRow::*limitAtLevel)(int) const) {
  if (!Map::MapUtils::IsHomeMap(InboundExtension::GetMapId())) return LogicCode::BUILDING_NOT_IN_MAIN_MAP;
  const ShopRow* row = VodeLoader::GetCsv<Csv::DecorationShopData>().data.Find(type);
  if (!row) return LogicCode::BUILDING_TYPE_INVALID;
  const int limit = (row->*limitAtLevel)(Player::Money().Level);
  // Tested before the count. Otherwise a limit of 0 with no copies owned would be reported as a
  // limit that the player has reached.
  if (limit < 1) return LogicCode::DECORATION_OUT_OF_STOCK;
  if (PlayerBuildingCountExtension::CountDecoration(type) >= limit) return LogicCode::DECORATION_LIMIT_REACHED;
  return LogicCode::SUCCESS;
}

void Store(int type) {
  Player::Building().AddBuildingToStorage(type);
  Singleton::Of<SnapshotService>().Save();
}

}  // namespace

DecorationBuyOutbound DecorationShopService::BuyDecoration(const DecorationBuyInbound& request) {
  DecorationBuyOutbound result{.Type = request.Type};
  if (const int code = ValidateBuy(request)) return result.WithCode(code);
  // The row is used without a null check because ValidateBuy has just found it for the same type.
  const auto& costs = VodeLoader::GetCsv<Csv::DecorationShopData>().data.Find(request.Type)->costs;
  if (const int code = Singleton::Of<CostService>().Remove(costs, SpendSource::DecorationBuy, request.Type))
    return result.WithCode(code);

  Store(request.Type);
  return result;
}

DecorationFreeOutbound DecorationShopService::FreeDecoration(const DecorationFreeInbound& request) {
  DecorationFreeOutbound result{.Type = request.Type};
  if (const int code = ValidateFree(request)) return result.WithCode(code);

  // Nothing is charged on this path, so the free limit checked above is what bounds the number of
  // copies.
  Store(request.Type);
  return result;
}

int DecorationShopService::ValidateBuy(const DecorationBuyInbound& request) const {
  return Validate(request.Type, &ShopRow::GetLimit);
}

int DecorationShopService::ValidateFree(const DecorationFreeInbound& request) const {
  return Validate(request.Type, &ShopRow::GetFreeLimit);
}

}  // namespace Com::Orvan::Vode::Building
