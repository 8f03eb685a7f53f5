// When an advert may shorten a wait at a workshop, a resource building or an animal, and by how much.
#pragma once

namespace Com::Orvan::Vode::Building::AdsSpeedUpConfig {

// Days played.
inline constexpr int AGE_TO_SHOW_ADS_HOME = 3;

// Seconds.
inline constexpr int INTERVAL_CRAFTING_ADS_HOME = 300;
inline constexpr int INTERVAL_CRAFTING_ADS_OTHER_MAP = 0;
inline constexpr int CRAFTING_SPEED_UP_TIME = 120;
inline constexpr int BUILDING_RESOURCE_INTERVAL_BETWEEN_ADS = 300;
inline constexpr int BUILDING_RESOURCE_SPEED_UP_TIME = 120;
inline constexpr int ANIMAL_INTERVAL_BETWEEN_ADS = 300;
inline constexpr int ANIMAL_SPEED_UP_TIME = 120;

bool IsCanShowAds();
int GetIntervalCraftingAds();

}  // namespace Com::Orvan::Vode::Building::AdsSpeedUpConfig
