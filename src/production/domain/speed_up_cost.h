// The price of ending a wait now, which depends only on the time that is left.
#pragma once

#include "buildings/domain/state/player_building_in_map.h"
#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "gamedata/sources.h"
#include "production/domain/state/player_animal.h"

namespace Com::Orvan::Vode::SpeedUpCost {

// For a wait of `seconds` from `startTime`: the table's price, and what is charged after the day's discount.
Resource GetOriginCost(DateTime startTime, int seconds);
Resource GetBoostUpCost(DateTime startTime, int seconds, SpendSource source);

// The price of finishing a running job of the building's queue now, after the day's discount. `data` is the recipe
// table, or the crop table for a field.
Resource GetSpeedUpCraftCost(const Building::PlayerBuildingInMap& building,
                             const Shared<Craft::PlayerBuildingCraft>& craft, const Csv::IDurationHolder& data);
// The first running job that costs nothing to finish now.
Shared<Craft::PlayerBuildingCraft> GetCraftFreeClaim(const Building::PlayerBuildingInMap& building,
                                                     const Csv::IDurationHolder& data);
// The price of the time left until the resource clock's next stack, with and without the day's discount. The
// building's own brings the clock up to date first.
Resource GetSpeedUpCost(const Building::PlayerBuildingResource& stacks);
Resource GetOriginSpeedUpCost(const Building::PlayerBuildingResource& stacks);
Resource GetSpeedUpBuildingResourceCost(Building::PlayerBuildingInMap& building);
// The price of the animal's cooldown that is left, after the day's discount.
Resource GetSpeedUpCost(const Animal::PlayerAnimal& animal);

}  // namespace Com::Orvan::Vode::SpeedUpCost
