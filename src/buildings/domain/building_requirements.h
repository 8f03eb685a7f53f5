// What it takes for a building to reach an id at one cell of one island. The position-mapping table may override a
// building's construction row and its requirements for single cells.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"

namespace Com::Orvan::Vode::Building {

class PlayerBuildingInMap;

using Construction = Csv::BuildingConstructionData::Entry;

namespace BuildingDataUtils {

struct Requirement {
  bool IsMet = false;
  // The level, or the quest's id.
  int Value = 0;
};

std::optional<Construction> GetConstruction(int type, int mapId, Cell position);
// The row of the id that the building's next upgrade reaches.
std::optional<Construction> GetNextConstruction(const PlayerBuildingInMap& building, int mapId);

// Neither is met for an id without a row.
Requirement GetLevelRequirement(int type, int mapId, Cell position);
Requirement GetQuestRequirement(int type, int mapId, Cell position);

}  // namespace BuildingDataUtils

namespace BuildingUtils {

// About the id that follows `buildingId` in its chain: false and -1 when there is none.
bool IsBuildingEnoughLevel(int buildingId, int mapId, Cell position);
int GetLevelToUpgrade(int buildingId, int mapId, Cell position);

void PublishUpgradeBuilding(Cell position, bool isAutoUpgrade);

}  // namespace BuildingUtils

}  // namespace Com::Orvan::Vode::Building
