/*
 * Prices the rest of a wait for queue jobs, resource stacks and animals. Each is reduced to a
 * start time and a length in seconds, which GetOriginCost has the table price against the current
 * time; GetBoostUpCost then applies the discount for the given spend source. Nothing is charged
 * here.
 */
#include "production/domain/speed_up_cost.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "production/domain/boost_up/boost_up_utils.h"

namespace Com::Orvan::Vode::SpeedUpCost {

Resource GetOriginCost(DateTime startTime, int seconds) {
  return VodeLoader::GetCsv<Csv::SpeedUpCostData>().GetOriginCost(startTime, seconds, TimeManager::Time());
}

Resource GetBoostUpCost(DateTime startTime, int seconds, SpendSource source) {
  return BoostUpUtils::GetCost(GetOriginCost(startTime, seconds), source);
}

Resource GetSpeedUpCraftCost(const Building::PlayerBuildingInMap& building,
                             const Shared<Craft::PlayerBuildingCraft>& craft, const Csv::IDurationHolder& data) {
  const int interval = BuildingUtils::GetCraftingInterval(building.Type, craft->CraftingId, data);
  return GetBoostUpCost(craft->StartTime, interval, SpendSource::CraftSpeedUp);
}

Shared<Craft::PlayerBuildingCraft> GetCraftFreeClaim(const Building::PlayerBuildingInMap& building,
                                                     const Csv::IDurationHolder& data) {
  for (const auto& job : building.Crafts) {
    // Waiting and finished jobs are skipped. The discounted price is tested, the same one
    // SpeedUpCraft charges, so a discount down to 0 also makes a job free.
    if (job->State == Craft::CraftState::CRAFTING && GetSpeedUpCraftCost(building, job, data).resourceNumber < 1) {
      return job;
    }
  }
  return nullptr;
}

Resource GetSpeedUpCost(const Building::PlayerBuildingResource& stacks) {
  return GetBoostUpCost(stacks.LastStackRegen, stacks.Data.regenTime, SpendSource::BuildingResourceSpeedUp);
}

Resource GetOriginSpeedUpCost(const Building::PlayerBuildingResource& stacks) {
  return GetOriginCost(stacks.LastStackRegen, stacks.Data.regenTime);
}

Resource GetSpeedUpBuildingResourceCost(Building::PlayerBuildingInMap& building) {
  // This changes the building: without it, the price would rest on a regeneration start left from
  // the last refresh.
  building.RefreshBuildingResource();
  return GetSpeedUpCost(building.BuildingResource);
}

Resource GetSpeedUpCost(const Animal::PlayerAnimal& animal) {
  const auto* row = VodeLoader::GetCsv<Csv::AnimalData>().data.Find(animal.Type);
  // An animal whose type has no row is priced as a wait of 0 seconds.
  return GetBoostUpCost(animal.FeedTime, row ? row->cooldown : 0, SpendSource::AnimalSpeedUp);
}

}  // namespace Com::Orvan::Vode::SpeedUpCost
