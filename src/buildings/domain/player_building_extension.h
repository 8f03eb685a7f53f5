// The player's buildings that can be upgraded now. Finding, counting and the other lists are in
// world/domain/island_buildings.h, which this includes.
#pragma once

#include <vector>

#include "buildings/domain/state/player_building_in_map.h"
#include "world/domain/island_buildings.h"

namespace Com::Orvan::Vode::Building::PlayerBuildingGetExtension {

std::vector<Shared<PlayerBuildingInMap>> GetUpgradableBuilding(int mapId);
// The upgradable stores whose next id adds storage.
std::vector<Shared<PlayerBuildingInMap>> GetUpgradableStorage(int mapId);
bool CheckUpgradableBuilding(const PlayerBuildingInMap& building, int mapId);

}  // namespace Com::Orvan::Vode::Building::PlayerBuildingGetExtension
