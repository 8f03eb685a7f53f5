// Finding, counting and listing the player's buildings. A record lives in one of two places: the building component
// holds what the player owns on the home island, and each island's own state holds what came with that island.
#pragma once

#include <vector>

#include "buildings/domain/state/player_building_in_map.h"

namespace Com::Orvan::Vode::Building {

namespace PlayerBuildingExtension {

// On the home island the component is asked first.
Shared<PlayerBuildingInMap> GetBuilding(int mapId, Cell position);
Shared<PlayerBuildingInMap> GetBuildingInHome(Cell position);
void RemoveBuilding(int mapId, Cell position);

// On the island that is shown.
Shared<PlayerBuildingInMap> GetBuilding(Cell position);
// The code that refuses a request which needs an idle building, or SUCCESS.
int ValidateIdle(const Shared<PlayerBuildingInMap>& building);

}  // namespace PlayerBuildingExtension

namespace PlayerBuildingCountExtension {

int GetBuildingLimit(int type);
// The component's buildings of that kind, at any level.
int CountBuildingInHome(int type);
// The island's buildings of that kind that have reached at least that id.
int CountBuilding(int mapId, int type);
// Placed and stored copies together.
int CountDecoration(int type);

}  // namespace PlayerBuildingCountExtension

namespace PlayerBuildingGetExtension {

// The crafting buildings that are past their foundation.
std::vector<Shared<PlayerBuildingInMap>> GetCraftingBuilding(int mapId);
std::vector<Shared<PlayerBuildingInMap>> GetUpgradableBuilding(int mapId);
// The upgradable stores whose next id adds storage.
std::vector<Shared<PlayerBuildingInMap>> GetUpgradableStorage(int mapId);
bool CheckUpgradableBuilding(const PlayerBuildingInMap& building, int mapId);

}  // namespace PlayerBuildingGetExtension

}  // namespace Com::Orvan::Vode::Building
