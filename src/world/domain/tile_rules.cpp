/*
 * Answers walk and build questions by tile type, by tile name, which is first parsed to a type,
 * and by cell of the loaded island. The test of a single cell to build on includes the one to walk
 * on, then adds the ground tile and the fields. Footprint tests repeat the single-cell test over
 * the cells that MapUtils::GetSpace gives, and stop at the first that fails.
 */
#include "world/domain/tile_rules.h"

#include <algorithm>
#include <charconv>

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/state/player.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Com::Orvan::Vode::Adapter::VodeTilemap::TileUtils {

using Map::CurrentIsland;
namespace MapUtils = Map::MapUtils;

std::optional<int> ParseType(std::string_view name) {
  int type = 0;
  // Parsing stops without an error at the first character that is no digit, so the end is compared
  // too: "12" gives 12, while "12a" stops after two characters and gives nothing. An empty name is
  // an error.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), type);
  return error == std::errc() && end == name.data() + name.size() ? std::optional(type) : std::nullopt;
}

bool IsWalkable(int type) {
  switch (GetTileType(type)) {
    case TileType::BUILDING: {
      const auto* building = VodeLoader::GetCsv<Csv::BuildingData>().data.Find(type);
      // A building type without a row in the table is not walkable.
      return building && building->walkable;
    }
    case TileType::FIELD: return true;
    case TileType::GROUND: return IsGroundWalkable(GetGroundType(type));
    default: return false;
  }
}

bool IsBuildable(int type) {
  return GetTileType(type) == TileType::GROUND && GetGroundType(type) == GroundType::WALKABLE_BUILDABLE;
}

bool IsWalkable(std::string_view name) { return IsWalkable(ParseType(name).value_or(TileType::UNDEFINED)); }

bool IsBuildable(std::string_view name) { return IsBuildable(ParseType(name).value_or(TileType::UNDEFINED)); }

bool IsWalkable(Cell tilePos) { return CurrentIsland::Graph().IsWalkable(tilePos); }

bool IsWalkableAndEmpty(Cell tilePos) { return IsWalkable(tilePos) && !IsBasketOverlap(tilePos); }

bool IsBuildable(Cell tilePos) {
  // The field test comes last because it looks up a building for each offset of a field's
  // footprint; cells that fail an earlier test skip it.
  return IsWalkableAndEmpty(tilePos) && IsBuildable(CurrentIsland::Ground().GetTile(tilePos)) &&
         !IsFieldOverlap(tilePos);
}

bool IsWalkableAndEmpty(Cell space, Cell tilePos) {
  return std::ranges::all_of(MapUtils::GetSpace(space, tilePos), [](Cell cell) { return IsWalkableAndEmpty(cell); });
}

bool IsBuildable(Cell space, Cell tilePos) {
  return std::ranges::all_of(MapUtils::GetSpace(space, tilePos), [](Cell cell) { return IsBuildable(cell); });
}

bool IsBuildable(int type, Cell tilePos) { return IsBuildable(MapUtils::GetSpace(type), tilePos); }

bool IsBasketOverlap(Cell tilePos) { return CurrentIsland::State()->Baskets.contains(tilePos); }

bool IsFieldOverlap(Cell tilePos) {
  if (!MapUtils::IsHomeMap(CurrentIsland::Id())) return false;
  // A field that covers the cell is anchored at most one footprint before it.
  return std::ranges::any_of(MapUtils::GetLocalSpace(BuildingConstant::FIELD_ID), [tilePos](Cell offset) {
    // For the cell (5, 4) and the offset (1, 0) this looks at (4, 4), where a field would reach
    // the cell. Another kind of building found there does not count, hence the test of its type.
    const auto building = Player::Building().GetBuildingInHome(tilePos - offset);
    return building && BuildingUtils::IsField(building->Type);
  });
}

}  // namespace Com::Orvan::Vode::Adapter::VodeTilemap::TileUtils
