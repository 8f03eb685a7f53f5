/*
 * Sells an item pack by checking the request, taking the payment, laying the basket and saving, in
 * that order. A refusal at any check returns early, before the island is changed.
 */
#include "player/domain/items/item_pack_buy_service.h"

#include "gamedata/tables/item_tables.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "world/domain/current_island.h"
#include "world/domain/state/resource_basket.h"

namespace Com::Orvan::Vode::Item {

ItemPackBuyOutbound ItemPackBuyService::Buy(const ItemPackBuyInbound& request) {
  const auto* row = VodeLoader::GetCsv<Csv::ItemPackData>().data.Find(request.PackType);
  if (!row) return Refuse<ItemPackBuyOutbound>(LogicCode::ITEM_PACK_TYPE_INVALID);
  const auto island = Map::CurrentIsland::State();
  if (island->Baskets.contains(request.PlacePosition))
    return Refuse<ItemPackBuyOutbound>(LogicCode::BUILDING_OBSTACLE_FOUND);
  // The payment comes last of the steps that can refuse, so nothing has to be given back. A code
  // other than 0 means failure and becomes the answer.
  if (const int code = Singleton::Of<CostService>().Remove(row->cost, SpendSource::ItemPackBuy, request.PackType)) {
    return Refuse<ItemPackBuyOutbound>(code);
  }
  const auto basket = MakeShared<ResourceBasket>(request.PlacePosition, row->rewards);
  island->Baskets.Replace(request.PlacePosition, basket);
  // Saved once the payment and the basket are both in place.
  Singleton::Of<SnapshotService>().Save();
  return {.Basket = basket};
}

}  // namespace Com::Orvan::Vode::Item
