// When an advert may shorten a wait at a workshop, a resource building or an animal. By how much is in
// gamedata/ads_speed_up_times.h.
#pragma once

#include "gamedata/ads_speed_up_times.h"

namespace Com::Orvan::Vode::Building {
class PlayerBuildingInMap;
}

namespace Com::Orvan::Vode::Building::AdsSpeedUpConfig {

bool IsCanShowAds();
int GetIntervalCraftingAds();

// The building's own advert tests: of its crafting queue, and of its resource clock (which they do not bring up to
// date).
bool IsCanShowCraftingAds(const PlayerBuildingInMap& building);
bool IsCanShowBuildingResourceAds(const PlayerBuildingInMap& building);

}  // namespace Com::Orvan::Vode::Building::AdsSpeedUpConfig
