/*
 * Grows a building's stacks from the time passed since LastStackRegen, with no timer of its own.
 * The table row has to be taken before the counts mean anything, then the daily reset runs before
 * the regrowth. Claiming and speeding up restart the running period, while an advert only moves
 * its start back.
 */
#include "buildings/domain/state/player_building_resource.h"

#include "foundation/json/fields.h"
#include "gamedata/ads_speed_up_times.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::Building {

PlayerBuildingResource::PlayerBuildingResource() : LastStackRegen(TimeManager::Time()) {}

void PlayerBuildingResource::Describe(Fields& field) {
  field(NumberRewardClaimed, "number_reward_claimed", "0");
  field(NumberStack, "number_stack", "1");
  field(LastStackRegen, "last_stack_regen", "2");
  field(LastReset, "last_reset", "3");
}

bool PlayerBuildingResource::InitData(int buildingType) {
  // The flag is set even if no row is found; Data then stays as it was.
  if (std::exchange(_isInitialized, true)) return false;
  if (const auto* row = VodeLoader::GetCsv<Csv::BuildingResourceData>().data.Find(buildingType)) Data = *row;
  return true;
}

void PlayerBuildingResource::Fix(int buildingType) {
  _isInitialized = false;
  InitData(buildingType);
  NumberRewardClaimed = 0;
  NumberStack = Data.stack;
}

void PlayerBuildingResource::ResetIfNewDay() {
  if (LastReset >= TimeManager::GetMidnightTimeOfCurrent()) return;
  LastReset = TimeManager::Time();
  // A building that can break keeps its counts over midnight, as only Fix renews them, but the day
  // is still marked as handled.
  if (Data.canBroken) return;
  NumberStack = Data.stack;
  NumberRewardClaimed = 0;
}

void PlayerBuildingResource::UpdateBuildingResource() {
  if (IsReachedMaxRegenStack() || IsReachedStackLimit()) return;
  // At least one second, so that the division below cannot be by zero.
  const TimeSpan period = Seconds(std::max(Data.regenTime, 1));
  const int64_t periods = (TimeManager::Time() - LastStackRegen) / period;
  if (periods < 1) return;

  // The cap by Data.stack comes before the cast, so a very long absence cannot overflow the int.
  const int added = NormalizeNumberStackAdded(static_cast<int>(std::min<int64_t>(periods, Data.stack)));
  NumberStack += added;
  // Only whole periods are used up. With a period of 60 seconds, 150 passed and room for two
  // stacks, the start moves by 120 and 30 seconds count towards the next.
  LastStackRegen += added * period;
}

void PlayerBuildingResource::Claim() {
  NumberRewardClaimed += std::exchange(NumberStack, 0);
  LastStackRegen = TimeManager::Time();
}

void PlayerBuildingResource::SpeedUp() {
  NumberStack += NormalizeNumberStackAdded(1);
  LastStackRegen = TimeManager::Time();
}

void PlayerBuildingResource::WatchAds() {
  LastStackRegen -= Seconds(AdsSpeedUpConfig::BUILDING_RESOURCE_SPEED_UP_TIME);
}

int PlayerBuildingResource::NormalizeNumberStackAdded(int amountAdd) const {
  return std::min({amountAdd, Data.stack - NumberStack, Data.limit - NumberStack});
}

}  // namespace Com::Orvan::Vode::Building
