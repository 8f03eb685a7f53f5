// The walk grid: four neighbours at one cost, and free two-way links between distant cells.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/tilemap/cell_bounds.h"

namespace Hearth::Engine {

// The shortest ways from one cell to all others, as the grid was when it was flooded.
class Flood {
 public:
  bool Reaches(Cell cell) const { return _bounds.Contains(cell) && _previous[_bounds.IndexOf(cell)] != Unreached; }
  // Both ends are counted; empty when the cell is not reached.
  std::vector<Cell> PathTo(Cell cell) const;

 private:
  friend class GridGraph;
  static constexpr int Unreached = -1;

  explicit Flood(CellBounds bounds) : _bounds(bounds), _previous(bounds.Count(), Unreached) {}

  CellBounds _bounds;
  // For each cell, the index of the one before it; the start is its own.
  std::vector<int> _previous;
};

class GridGraph {
 public:
  GridGraph() = default;
  // No cell is walkable at first.
  explicit GridGraph(CellBounds bounds) : _bounds(bounds), _isWalkable(bounds.Count()) {}

  const CellBounds& GetBounds() const { return _bounds; }
  bool IsWalkable(Cell cell) const { return _bounds.Contains(cell) && _isWalkable[_bounds.IndexOf(cell)]; }
  // Throws std::out_of_range outside the bounds.
  void SetWalkable(Cell cell, bool isWalkable);

  // A link with an end outside the bounds is ignored.
  void AddLink(Cell first, Cell second);
  bool IsLinkEnd(Cell cell) const;

  // The walkable cell nearest to a world position, at most `radius` cells from the one under it along either axis.
  std::optional<Cell> NearestWalkable(Vec2 position, int radius) const;
  std::optional<Cell> NearestWalkable(Vec2 position) const;

  // An unwalkable start reaches nothing.
  Flood FloodFrom(Cell start) const;

 private:
  CellBounds _bounds;
  std::vector<uint8_t> _isWalkable;
  // Each link is here once in each direction.
  std::vector<std::pair<Cell, Cell>> _links;
};

}  // namespace Hearth::Engine
