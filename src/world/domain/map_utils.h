// What an island's id says, what an object covers, and where a cell of the loaded island lies in the world.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "world/domain/state/map_constant.h"

namespace Com::Orvan::Vode::Map::MapUtils {

// IsHomeMap and GetMapType, which only read the id, are with the ids in map_constant.h.
bool IsMapUnlocked(int mapId);
// Marked for deletion more than a day ago, and not loaded.
bool IsMapDeleted(int mapId);

// A footprint's width and depth; (0, 0) for a type without a row.
Cell GetSpace(int type);
Cell GetBuildingSpace(int type);
// The cells covered, x outer and y inner.
std::vector<Cell> GetSpace(Cell space, Cell position);
std::vector<Cell> GetSpace(int type, Cell position);
// Relative to the origin, x running fastest.
std::vector<Cell> GetLocalSpace(int type);
// The cells that touch the footprint at a side.
std::vector<Cell> GetAdjacentSpace(int type, Cell position);

// The cell's centre.
Vec2 CellToWorldPosition(Cell cell);
Cell WorldToCell(Vec2 position);

}  // namespace Com::Orvan::Vode::Map::MapUtils
