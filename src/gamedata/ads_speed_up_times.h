// How an advert shortens a wait at a workshop, a resource building or an animal, and how often one is offered. When
// one may be offered at all is production's (production/domain/ads_speed_up_config.h).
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

}  // namespace Com::Orvan::Vode::Building::AdsSpeedUpConfig
