/*
 * Finds shortest walks over a grid by a breadth-first flood. FloodFrom records for each cell it
 * reaches the cell it came from, and PathTo follows those records back to the start. Links join
 * two cells at no cost, so a path has the fewest side steps, though not always the fewest cells.
 */
#include "engine/path/grid_graph.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Hearth::Engine {

std::vector<Cell> Flood::PathTo(Cell cell) const {
  if (!Reaches(cell)) return {};
  std::vector<Cell> path{cell};
  // The start is its own previous cell, which ends the loop; its own path is that one cell.
  for (int index = _bounds.IndexOf(cell); _previous[index] != index; index = _previous[index]) {
    path.push_back(_bounds.CellAt(_previous[index]));
  }
  std::ranges::reverse(path);
  return path;
}

void GridGraph::SetWalkable(Cell cell, bool isWalkable) {
  if (!_bounds.Contains(cell)) throw std::out_of_range(fmt::format("The cell {} is outside the walk grid", cell));
  _isWalkable[_bounds.IndexOf(cell)] = isWalkable;
}

void GridGraph::AddLink(Cell first, Cell second) {
  if (!_bounds.Contains(first) || !_bounds.Contains(second)) return;
  // Both directions are stored, so finding one is enough to know the pair, whichever way round it
  // is given.
  if (std::ranges::count(_links, std::pair(first, second)) > 0) return;
  _links.emplace_back(first, second);
  _links.emplace_back(second, first);
}

bool GridGraph::IsLinkEnd(Cell cell) const {
  return std::ranges::any_of(_links, [cell](const auto& link) { return link.first == cell; });
}

std::optional<Cell> GridGraph::NearestWalkable(Vec2 position, int radius) const {
  const Cell center = _bounds.WorldToCell(position);
  if (IsWalkable(center)) return center;

  std::optional<Cell> nearest;
  float least = std::numeric_limits<float>::max();
  // A radius of 2 gives a square of 5 by 5 cells around the center.
  for (const Cell cell : CellBounds{center - Cell{radius, radius}, {2 * radius + 1, 2 * radius + 1}}.Cells()) {
    if (!IsWalkable(cell)) continue;
    const float distance = glm::length(WorldToGrid(_bounds.CellCenter(cell) - position));
    // On a tie the cell met first stays.
    if (distance < least) {
      least = distance;
      nearest = cell;
    }
  }
  return nearest;
}

std::optional<Cell> GridGraph::NearestWalkable(Vec2 position) const {
  // The longer side as radius takes in the whole grid from any position inside it.
  return NearestWalkable(position, std::max(_bounds.Size.x, _bounds.Size.y));
}

Flood GridGraph::FloodFrom(Cell start) const {
  Flood flood(_bounds);
  std::vector<Cell> queue;
  queue.reserve(_bounds.Count());
  // A link's far end is queued together with its near end, which is what makes the link free.
  const auto visit = [&](const auto& self, Cell cell, Cell from) -> void {
    // A cell is recorded once only, which keeps its shortest way and ends the recursion where
    // links form a loop.
    if (!IsWalkable(cell) || flood.Reaches(cell)) return;
    flood._previous[_bounds.IndexOf(cell)] = _bounds.IndexOf(from);
    queue.push_back(cell);
    for (const auto& [near, far] : _links) {
      if (near == cell) self(self, far, cell);
    }
  };

  // An unwalkable start is turned away by visit, and the flood then reaches nothing.
  visit(visit, start, start);
  for (size_t next = 0; next < queue.size(); ++next) {
    const Cell cell = queue[next];
    for (const Cell step : SideSteps) visit(visit, cell + step, cell);
  }
  return flood;
}

}  // namespace Hearth::Engine
