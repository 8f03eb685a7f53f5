/*
 * Decides whether an advert may be offered, from the player's level, the current map and the time
 * since the building's last advert. IsCanShowAds is the common gate, to which the two building
 * tests add their own conditions.
 */
#include "production/domain/ads_speed_up_config.h"

#include "buildings/domain/state/player_building_in_map.h"
#include "gamedata/building_ids.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "services/domain/state/player_tracking.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Com::Orvan::Vode::Building::AdsSpeedUpConfig {

namespace {

constexpr int RequiredLevel = 8;

bool IsAtHome() { return Map::MapUtils::IsHomeMap(Map::CurrentIsland::Id()); }

}  // namespace

bool IsCanShowAds() {
  const auto& tracking = Player::Tracking();
  // These two limits count at home only: there a single purchase ends the adverts, while on other
  // maps just the level matters.
  if (IsAtHome() && (tracking.AgeInGame < AGE_TO_SHOW_ADS_HOME || tracking.IAPCount > 0)) return false;
  return PlayerRequirementUtils::IsLevelEnough(RequiredLevel);
}

int GetIntervalCraftingAds() { return IsAtHome() ? INTERVAL_CRAFTING_ADS_HOME : INTERVAL_CRAFTING_ADS_OTHER_MAP; }

bool IsCanShowCraftingAds(const PlayerBuildingInMap& building) {
  // The comparison is strict: with an interval of 60 s and an advert at 12:00:00, this is still
  // false at 12:01:00 sharp.
  return IsCanShowAds() && building.LastWatchAds + Seconds(GetIntervalCraftingAds()) < TimeManager::Time();
}

bool IsCanShowBuildingResourceAds(const PlayerBuildingInMap& building) {
  const PlayerBuildingResource& stacks = building.BuildingResource;
  // Reaching either stack limit rules the advert out, however long ago the last one was.
  return IsCanShowAds() && BuildingUtils::IsBuildingResource(building.Type) && !stacks.IsReachedMaxRegenStack() &&
         !stacks.IsReachedStackLimit() &&
         building.LastWatchAds + Seconds(BUILDING_RESOURCE_INTERVAL_BETWEEN_ADS) < TimeManager::Time();
}

}  // namespace Com::Orvan::Vode::Building::AdsSpeedUpConfig
