/*
 * Answers questions about buildings from two stores, the player's building component and the
 * Buildings of each island's state. Lookup and removal ask them in the same order, so
 * RemoveBuilding takes away the record that GetBuilding returns. CountBuilding and
 * GetCraftingBuilding join both stores through Select, while the home and decoration counts read
 * the component alone.
 */
#include "world/domain/island_buildings.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/domain/player_map_utils.h"

namespace Com::Orvan::Vode::Building {

using BuildingUtils::GetBuildingOriginId;
using PlayerBuildingGetExtension::Buildings;
using PlayerBuildingGetExtension::GetBuildingsNativeTo;
using PlayerBuildingGetExtension::GetBuildingsOwnedOn;
using PlayerBuildingGetExtension::Select;

namespace PlayerBuildingExtension {

Shared<PlayerBuildingInMap> GetBuilding(int mapId, Cell position) {
  if (Map::MapUtils::IsHomeMap(mapId)) {
    // A cell without an owned building falls through to the home island's own state.
    if (auto owned = GetBuildingInHome(position)) return owned;
  }
  return Map::PlayerMapUtils::GetOrCreate(mapId)->Buildings.GetOrDefault(position);
}

Shared<PlayerBuildingInMap> GetBuilding(Cell position) { return GetBuilding(Map::CurrentIsland::Id(), position); }

Shared<PlayerBuildingInMap> GetBuildingInHome(Cell position) { return Player::Building().GetBuildingInHome(position); }

void RemoveBuilding(int mapId, Cell position) {
  // If both stores hold a building at this cell, the owned one is removed and the native one
  // stays, to be found by the next lookup.
  if (Map::MapUtils::IsHomeMap(mapId) && GetBuildingInHome(position)) {
    Player::Building().RemoveBuildingFromHome(position);
  } else {
    Map::PlayerMapUtils::GetOrCreate(mapId)->Buildings.erase(position);
  }
}

int ValidateIdle(const Shared<PlayerBuildingInMap>& building) {
  // The null test must come first, since the next line dereferences the pointer. Callers can
  // therefore pass on a failed lookup as it is.
  if (!building) return LogicCode::BUILDING_NOT_FOUND;
  return building->IsIdle() ? LogicCode::SUCCESS : LogicCode::BUILDING_STATE_INVALID;
}

}  // namespace PlayerBuildingExtension

namespace PlayerBuildingCountExtension {

int GetBuildingLimit(int type) {
  if (BuildingUtils::IsField(type)) {
    // The limit for fields depends on the player's level, not on the type. A level without a row
    // falls back to the field's own buildingLimit.
    if (const auto* row = VodeLoader::GetCsv<Csv::FieldData>().data.Find(Player::Money().Level)) return row->fieldLimit;
  }
  const auto* row = VodeLoader::GetCsv<Csv::BuildingData>().data.Find(type);
  return row ? row->buildingLimit : 0;
}

int CountBuildingInHome(int type) {
  return static_cast<int>(std::ranges::count_if(Player::Building().BuildingInMap, [type](const auto& entry) {
    return GetBuildingOriginId(entry.second->Type) == GetBuildingOriginId(type);
  }));
}

int CountBuilding(int mapId, int type) {
  const auto hasReached = [type](const PlayerBuildingInMap& building) {
    // Levels are compared by id, which relies on ids rising with the level within one origin. If
    // 101 to 104 shared an origin, type 103 would count 103 and 104 but not 102.
    return GetBuildingOriginId(building.Type) == GetBuildingOriginId(type) && building.Type >= type;
  };
  return static_cast<int>(Select(GetBuildingsNativeTo(mapId), GetBuildingsOwnedOn(mapId), hasReached).size());
}

int CountDecoration(int type) { return CountBuildingInHome(type) + Player::Building().CountBuildingInStorage(type); }

}  // namespace PlayerBuildingCountExtension

namespace PlayerBuildingGetExtension {

Buildings GetBuildingsOwnedOn(int mapId) {
  // Away from home the list is empty, so callers can join it with the native one without checking
  // the island.
  return Map::MapUtils::IsHomeMap(mapId) ? Player::Building().BuildingInMap.Values() : Buildings{};
}

Buildings GetBuildingsNativeTo(int mapId) { return Map::PlayerMapUtils::GetOrCreate(mapId)->Buildings.Values(); }

Buildings GetCraftingBuilding(int mapId) {
  return Select(GetBuildingsOwnedOn(mapId), GetBuildingsNativeTo(mapId), [](const PlayerBuildingInMap& building) {
    return BuildingUtils::IsCraftBuilding(building.Type) && !BuildingUtils::IsFoundationBuilding(building.Type);
  });
}

}  // namespace PlayerBuildingGetExtension

}  // namespace Com::Orvan::Vode::Building
