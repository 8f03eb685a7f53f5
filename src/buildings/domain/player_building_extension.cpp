/*
 * Decides which of the player's buildings on an island can be upgraded now, by reading their live
 * state and the building tables. One check judges a single building, and both lists are built on
 * it, so a rule added there applies to them too. The storage list narrows the general one and
 * relies on its guarantees.
 */
#include "buildings/domain/player_building_extension.h"

#include "buildings/domain/building_requirements.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"

namespace Com::Orvan::Vode::Building::PlayerBuildingGetExtension {

namespace {

// Null when there is no construction for this building here, or when the id it leads to has no
// row.
const Csv::BuildingData::Entry* FindNextRow(const PlayerBuildingInMap& building, int mapId) {
  const auto construction = BuildingDataUtils::GetConstruction(building.Type, mapId, building.GetPosition());
  return construction ? VodeLoader::GetCsv<Csv::BuildingData>().data.Find(construction->typeAfterUpgrade) : nullptr;
}

}  // namespace

Buildings GetUpgradableBuilding(int mapId) {
  return Select(GetBuildingsNativeTo(mapId), GetBuildingsOwnedOn(mapId),
                [mapId](const PlayerBuildingInMap& building) { return CheckUpgradableBuilding(building, mapId); });
}

Buildings GetUpgradableStorage(int mapId) {
  Buildings buildings = GetUpgradableBuilding(mapId);
  // The row is used without a null test because CheckUpgradableBuilding has already dropped
  // buildings that lack one.
  std::erase_if(buildings, [mapId](const auto& building) {
    return !BuildingUtils::IsStorageBuilding(building->Type) ||
           FindNextRow(*building, mapId)->buildingMaxStorageBonus == 0;
  });
  return buildings;
}

bool CheckUpgradableBuilding(const PlayerBuildingInMap& building, int mapId) {
  const int type = building.Type;
  const Cell position = building.GetPosition();
  if (!building.IsIdle() || !BuildingUtils::IsBuildingEnoughLevel(type, mapId, position)) return false;
  if (!FindNextRow(building, mapId) || !BuildingDataUtils::GetQuestRequirement(type, mapId, position).IsMet)
    return false;
  // Foundations and broken buildings pass before the maximum level and crafting are looked at.
  if (BuildingUtils::IsFoundationBuilding(type) || BuildingUtils::IsBrokenBuilding(type)) return true;
  if (BuildingUtils::IsBuildingMaxLevel(type)) return false;
  return !BuildingUtils::IsCraftBuilding(type) || !building.IsCrafting();
}

}  // namespace Com::Orvan::Vode::Building::PlayerBuildingGetExtension
