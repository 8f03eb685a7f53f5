// A rectangle of cells, and where its cells lie in the world: a 2:1 isometric grid centred on the origin.
#pragma once

#include <array>
#include <cstdlib>
#include <vector>

#include "engine/core/cell.h"
#include "engine/core/math.h"

namespace Hearth::Engine {

inline constexpr Vec2 CellSize{1.0f, 0.5f};
inline constexpr std::array<Cell, 4> SideSteps{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

inline int ManhattanDistance(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// The world offset of a step across the grid, and back.
inline Vec2 GridToWorld(Vec2 step) { return Vec2(step.x - step.y, step.x + step.y) * CellSize * 0.5f; }
inline Vec2 WorldToGrid(Vec2 offset) {
  const Vec2 cells = offset / CellSize;
  return {cells.y + cells.x, cells.y - cells.x};
}

struct CellBounds {
  Cell Min;
  Cell Size;

  // One past the last cell.
  Cell Max() const { return Min + Size; }
  int Count() const { return Size.x * Size.y; }
  bool Contains(Cell cell) const { return cell.x >= Min.x && cell.y >= Min.y && cell.x < Max().x && cell.y < Max().y; }
  // The nearest cell inside bounds that are not empty.
  Cell Clamp(Cell cell) const;
  // Every cell, x outer and y inner.
  std::vector<Cell> Cells() const;

  // Row by row: x runs fastest.
  int IndexOf(Cell cell) const { return (cell.y - Min.y) * Size.x + cell.x - Min.x; }
  Cell CellAt(int index) const { return {Min.x + index % Size.x, Min.y + index / Size.x}; }

  // The cell's lowest corner.
  Vec2 CellToWorld(Cell cell) const;
  Vec2 CellCenter(Cell cell) const { return CellToWorld(cell) + Vec2(0, CellSize.y * 0.5f); }
  // May lie outside the bounds.
  Cell WorldToCell(Vec2 position) const;
};

}  // namespace Hearth::Engine
