/*
 * Looks up what an id costs and requires at one cell, trying the position override first and the
 * plain tables second. An override replaces the construction row as a whole, while the level and
 * the quest each fall back on their own. The questions about the next upgrade step to the
 * following id and reuse the same level lookup, so overrides count there too.
 */
#include "buildings/domain/building_requirements.h"

#include "buildings/domain/messages.h"
#include "buildings/domain/state/player_building_in_map.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode::Building {

namespace {

const auto* FindOverride(int type, int mapId, Cell position) {
  return VodeLoader::GetCsv<Csv::BuildingPositionMapping>().GetEntry(type, mapId, position.x, position.y);
}

// Both rows must exist before the level is looked up. GetLevelRequirement answers an unknown id
// with an unmet requirement of value 0, so without this check the end of a chain would look like a
// level of 0 instead of giving GetLevelToUpgrade its -1.
std::optional<BuildingDataUtils::Requirement> NextLevelRequirement(int buildingId, int mapId, Cell position) {
  const auto* row = VodeLoader::GetCsv<Csv::BuildingConstructionData>().data.Find(buildingId);
  if (!row || !VodeLoader::GetCsv<Csv::BuildingData>().data.Find(row->typeAfterUpgrade)) return std::nullopt;
  return BuildingDataUtils::GetLevelRequirement(row->typeAfterUpgrade, mapId, position);
}

}  // namespace

namespace BuildingDataUtils {

std::optional<Construction> GetConstruction(int type, int mapId, Cell position) {
  if (const auto* special = FindOverride(type, mapId, position)) return special->ToConstructionData(type);
  const auto* row = VodeLoader::GetCsv<Csv::BuildingConstructionData>().data.Find(type);
  return row ? std::optional(*row) : std::nullopt;
}

std::optional<Construction> GetNextConstruction(const PlayerBuildingInMap& building, int mapId) {
  return GetConstruction(BuildingUtils::GetNextBuildingId(building.Type), mapId, building.GetPosition());
}

Requirement GetLevelRequirement(int type, int mapId, Cell position) {
  const auto require = [](int level) { return Requirement{PlayerRequirementUtils::IsLevelEnough(level), level}; };
  const auto* special = FindOverride(type, mapId, position);
  // An override level below 1 sets nothing. With 0 there and 5 in the building's own row, 5 is
  // asked for; with 8 there, 8 is used, whatever the row says.
  if (special && special->levelRequirement.levelNumber > 0) return require(special->levelRequirement.levelNumber);
  const auto* row = VodeLoader::GetCsv<Csv::BuildingData>().data.Find(type);
  return row ? require(row->levelRequirement.levelNumber) : Requirement{};
}

Requirement GetQuestRequirement(int type, int mapId, Cell position) {
  const auto require = [](int questId) { return Requirement{PlayerRequirementUtils::IsQuestDone(questId), questId}; };
  const auto* special = FindOverride(type, mapId, position);
  // Decided apart from the level, so an override may set one of the two and leave the other to the
  // building's row.
  if (special && special->questRequirement.questId > 0) return require(special->questRequirement.questId);
  const auto* row = VodeLoader::GetCsv<Csv::BuildingData>().data.Find(type);
  return row ? require(row->questRequirement.questId) : Requirement{};
}

}  // namespace BuildingDataUtils

namespace BuildingUtils {

bool IsBuildingEnoughLevel(int buildingId, int mapId, Cell position) {
  const auto requirement = NextLevelRequirement(buildingId, mapId, position);
  return requirement && requirement->IsMet;
}

int GetLevelToUpgrade(int buildingId, int mapId, Cell position) {
  const auto requirement = NextLevelRequirement(buildingId, mapId, position);
  return requirement ? requirement->Value : -1;
}

// Only sends the request. The result does not come back through this call, so the caller cannot
// tell from it whether the upgrade was refused.
void PublishUpgradeBuilding(Cell position, bool isAutoUpgrade) {
  VodeMessenger::PublishInbound(BuildingUpgradeInbound{.Position = position, .IsAutoUpgrade = isAutoUpgrade});
}

}  // namespace BuildingUtils

}  // namespace Com::Orvan::Vode::Building
