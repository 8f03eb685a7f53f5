/*
 * Converts between cells and world positions by way of grid coordinates measured from the middle
 * of the bounds.
 */
#include "engine/tilemap/cell_bounds.h"

#include <algorithm>

namespace Hearth::Engine {
namespace {

Vec2 CenterOf(const CellBounds& bounds) {
  return Vec2(bounds.Min.x, bounds.Min.y) + Vec2(bounds.Size.x, bounds.Size.y) * 0.5f;
}

}  // namespace

Cell CellBounds::Clamp(Cell cell) const {
  // Max is one past the last cell, hence the - 1; empty bounds would put the upper limit below the
  // lower, which std::clamp does not allow.
  return {std::clamp(cell.x, Min.x, Max().x - 1), std::clamp(cell.y, Min.y, Max().y - 1)};
}

std::vector<Cell> CellBounds::Cells() const {
  std::vector<Cell> cells;
  cells.reserve(std::max(Count(), 0));
  for (int x = Min.x; x < Max().x; ++x) {
    for (int y = Min.y; y < Max().y; ++y) cells.push_back({x, y});
  }
  return cells;
}

Vec2 CellBounds::CellToWorld(Cell cell) const { return GridToWorld(Vec2(cell.x, cell.y) - CenterOf(*this)); }

Cell CellBounds::WorldToCell(Vec2 position) const {
  const Vec2 grid = WorldToGrid(position) + CenterOf(*this);
  // Rounding down, not toward zero, keeps cells with negative coordinates as wide as the others.
  return {FloorToInt(grid.x), FloorToInt(grid.y)};
}

}  // namespace Hearth::Engine
