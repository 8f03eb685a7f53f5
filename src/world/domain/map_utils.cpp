/*
 * Answers questions about an island's id and about the cells an object covers, from the game
 * tables, the player's state and the clock. The footprint functions build on one another: a type
 * gives its size, and the size with an origin gives the cells. The conversions between cells and
 * world positions use the ground of the loaded island, so the position finders check that one is
 * loaded before they convert.
 */
#include "world/domain/map_utils.h"

#include <algorithm>

#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tile_ids.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "world/domain/current_island.h"
#include "world/domain/state/player_map.h"

namespace Com::Orvan::Vode::Map::MapUtils {
namespace {

template <class Table>
Cell SpaceIn(int type) {
  const auto* row = VodeLoader::GetCsv<Table>().data.Find(type);
  return row ? Cell{row->width, row->depth} : Cell{};
}

}  // namespace

bool IsMapUnlocked(int mapId) {
  const auto* island = VodeLoader::GetCsv<Csv::MapData>().GetMapById(mapId);
  // An island without a row in the table counts as unlocked, as the home island does.
  return IsHomeMap(mapId) || !island || PlayerRequirementUtils::IsMet(*island);
}

bool IsMapDeleted(int mapId) {
  if (CurrentIsland::IsLoaded() && CurrentIsland::Id() == mapId) return false;
  const int64_t* mark = Player::Map().MapDeleted.Find(mapId);
  // No mark means not deleted. The comparison is strict: an island marked at 1000 still exists at
  // 87400 and counts as deleted from 87401.
  return mark && TimeExtension::TimeInSeconds(TimeManager::Time()) - MapConstant::EXIST_TIME_BEFORE_REMOVE > *mark;
}

Cell GetSpace(int type) {
  switch (TileUtils::GetTileType(type)) {
    case TileType::FIELD:
    case TileType::BUILDING:
    case TileType::BASKET_IN_SHOP:
    // These four types take their size from the building table; BASKET takes its own from the
    // interactable obstacles.
    case TileType::DYNAMITE: return GetBuildingSpace(type);
    case TileType::OBSTACLE_INTERACTABLE:
    case TileType::BASKET: return SpaceIn<Csv::ObstacleInteractableData>(type);
    case TileType::OBSTACLE_NON_INTERACTABLE: return SpaceIn<Csv::ObstacleNonInteractableData>(type);
    case TileType::OBSTACLE_MATERIALS: return SpaceIn<Csv::ObstacleMaterialData>(type);
    case TileType::FOG: return SpaceIn<Csv::FogData>(type);
    default: return {};
  }
}

Cell GetBuildingSpace(int type) { return SpaceIn<Csv::BuildingData>(type); }

std::vector<Cell> GetSpace(Cell space, Cell position) { return CellBounds{position, space}.Cells(); }

std::vector<Cell> GetSpace(int type, Cell position) { return GetSpace(GetSpace(type), position); }

std::vector<Cell> GetLocalSpace(int type) {
  const CellBounds footprint{{}, GetSpace(type)};
  std::vector<Cell> cells;
  for (int i = 0; i < footprint.Count(); ++i) cells.push_back(footprint.CellAt(i));
  return cells;
}

std::vector<Cell> GetAdjacentSpace(int type, Cell position) {
  // No cell outside a rectangle touches two of its cells at a side, so none comes twice.
  const CellBounds footprint{position, GetSpace(type)};
  std::vector<Cell> adjacent;
  // A footprint of 2 by 1 gives six cells, two along each long side and one at each end; the
  // diagonal corners are left out.
  for (const Cell cell : footprint.Cells()) {
    for (const Cell step : SideSteps) {
      if (!footprint.Contains(cell + step)) adjacent.push_back(cell + step);
    }
  }
  return adjacent;
}

Vec2 CellToWorldPosition(Cell cell) { return CurrentIsland::Ground().GetBounds().CellCenter(cell); }

Cell WorldToCell(Vec2 position) { return CurrentIsland::Ground().GetBounds().WorldToCell(position); }

}  // namespace Com::Orvan::Vode::Map::MapUtils
