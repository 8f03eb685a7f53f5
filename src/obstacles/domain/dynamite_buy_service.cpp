/*
 * Settles the payment for a dynamite and then sets it off. Both purchases run in the same order:
 * look up the type, check where it is sold, pay, explode, save. A refusal returns its code before
 * the blast and the save, so the map is untouched by a failed purchase.
 */
#include "obstacles/domain/dynamite_buy_service.h"

#include "gamedata/tables/map_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "obstacles/domain/dynamite_service.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "world/domain/current_island.h"
#include "world/domain/graph_extension.h"

namespace Com::Orvan::Vode::Item {

DynamiteShopBuyOutbound DynamiteBuyService::BuyDynamiteInShop(const DynamiteShopBuyInbound& request) {
  const int type = request.Type;
  DynamiteShopBuyOutbound result;
  const auto* row = VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(type);
  if (!row) return result.WithCode(LogicCode::DYNAMITE_TYPE_INVALID);
  if (!row->isInShop) return result.WithCode(LogicCode::DYNAMITE_CANNOT_BOUGHT_IN_SHOP);

  auto& dailyReward = Player::DailyReward();
  if (dailyReward.IsDynamiteFreeClaim(type)) {
    // Recording the time is what uses up the day's free one. This path costs nothing and leaves
    // IsBuy at its default.
    dailyReward.DynamiteClaimTimes.Replace(type, TimeManager::Time());
  } else {
    // With none in storage IsBuy is true and the price is charged; with 3 in storage it is false,
    // and one is taken, leaving 2.
    result.IsBuy = PlayerResourceUtils::GetResourceNumber(ResourceType::ITEM, type) < 1;
    const Resource cost = result.IsBuy ? row->cost : Resource::Item(type, 1);
    // A code other than zero means the cost was not paid.
    if (const int code = Singleton::Of<CostService>().Remove(cost, SpendSource::DynamiteBuyInShop, type))
      return result.WithCode(code);
  }

  result.ExplodeResult = Singleton::Of<DynamiteService>().ExplodeObstacle(request.PlacePosition, *row);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

DynamiteMapBuyOutbound DynamiteBuyService::BuyDynamiteInInMap(const DynamiteMapBuyInbound& request) {
  const Cell position = request.ObstaclePosition;
  DynamiteMapBuyOutbound result;
  const auto island = Map::CurrentIsland::State();
  if (!island->MapObjects.contains(position)) return result.WithCode(LogicCode::DYNAMITE_NOT_FOUND_IN_MAP);
  // Copied out now, because the object is removed before the type is last needed.
  const int type = island->MapObjects.at(position).Type;
  const auto* row = VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(type);
  if (!row) return result.WithCode(LogicCode::DYNAMITE_TYPE_INVALID);
  if (row->isInShop) return result.WithCode(LogicCode::DYNAMITE_CANNOT_BOUGHT_IN_MAP);
  // Unlike the shop's price, this one passes through the boosts first.
  const Resource price = BoostUpUtils::GetCost(row->cost, SpendSource::DynamiteBuyInMap);
  if (const int code = Singleton::Of<CostService>().Remove(price, SpendSource::DynamiteBuyInMap, type))
    return result.WithCode(code);

  // Taken off the map before the blast, whose scan includes the centre cell and would otherwise
  // meet the dynamite itself.
  island->RemoveMapObject(position);
  Map::GraphExtension::ExportRemovedObstacle({type, position});
  // Follows the removal, so neighbours whose footprints overlap the freed cells are entered again.
  Map::GraphExtension::ExportObstaclesNear(position);
  result.ExplodeResult = Singleton::Of<DynamiteService>().ExplodeObstacle(position, *row);
  // Saved last, so the payment and the cleared obstacles land in the same snapshot.
  Singleton::Of<SnapshotService>().Save();
  return result;
}

}  // namespace Com::Orvan::Vode::Item
