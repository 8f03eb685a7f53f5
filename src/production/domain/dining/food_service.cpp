/*
 * Turns a list of food units into energy and other rewards in one transaction. Eat first gathers
 * costs, rewards and their source ids without touching the player's goods, then removes the food,
 * pays the rewards, uses up an advert if one was claimed, and saves. An unknown food or a missing
 * advert therefore refuses the whole meal.
 */
#include "production/domain/dining/food_service.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Com::Orvan::Vode::Item {

namespace {

Resource AdvertBonus(const std::vector<Resource>& rewards) {
  int64_t energy = 0;
  for (const Resource& reward : rewards) {
    // Only energy counts towards the bonus; other rewards of the meal are passed over.
    if (reward.IsMoney(MoneyType::ENERGY)) energy += reward.resourceNumber;
  }
  return Resource::Money(MoneyType::ENERGY,
                         VodeLoader::GetCsv<Csv::AdsDiningTableConfig>().Config.GetBonusNumber(energy));
}

}  // namespace

FoodEatOutbound FoodService::Eat(const FoodEatInbound& request) {
  if (Player::Money().GetMoney(MoneyType::ENERGY) >= Player::Building().GetFoodEnergyLimit()) {
    return Refuse<FoodEatOutbound>(LogicCode::FOOD_ENERGY_LIMIT_REACHED);
  }
  std::vector<Resource> costs;
  std::vector<Resource> rewards;
  SourceIds sourceIds;
  for (const int type : request.ItemTypes) {
    const auto* food = VodeLoader::GetCsv<Csv::FoodData>().data.Find(type);
    if (!food) return Refuse<FoodEatOutbound>(LogicCode::FOOD_NOT_FOUND);
    // The key is the index the unit is about to take. Costs and rewards grow in step, so one map
    // serves both: types 7 and 9 give 0 to 7 and 1 to 9, and an advert bonus at index 2 has no
    // entry.
    sourceIds.emplace(costs.size(), type);
    costs.push_back(Resource::Item(type, 1));
    rewards.push_back(food->reward);
  }
  Ads::AdsDaily& adverts = Player::DailyReward().AdsDiningTable;
  if (request.IsViewAds) {
    adverts.RefreshAdsStack(FeatureType::ADS_DINING_TABLE);
    if (adverts.StackNumber < 1) return Refuse<FoodEatOutbound>(LogicCode::ADS_OUT_OF_STACK);
    rewards.push_back(AdvertBonus(rewards));
  }
  if (const int code = Singleton::Of<CostService>().Remove(costs, SpendSource::FoodEat, sourceIds))
    return Refuse<FoodEatOutbound>(code);

  Singleton::Of<RewardService>().AddWithoutValidate(rewards, EarnSource::FoodEat, sourceIds);
  // Spent only after the food was paid for, so a refused meal does not use up an advert.
  if (request.IsViewAds) --adverts.StackNumber;
  Singleton::Of<SnapshotService>().Save();
  return {.Rewards = std::move(rewards)};
}

}  // namespace Com::Orvan::Vode::Item
