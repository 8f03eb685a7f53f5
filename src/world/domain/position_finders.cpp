/*
 * Searches the loaded island outward from a start for cells that pass the rules in TileUtils. A
 * building is sought beside another one, or by a breadth-first search with a fixed budget; empty
 * cells are sought in growing square rings until there are enough. The searches that begin at a
 * world position check that an island is loaded and clamp the start into it, while those that take
 * a cell leave both to the caller.
 */
#include "world/domain/position_finders.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/domain/tile_rules.h"

namespace Com::Orvan::Vode::Map {
namespace {

constexpr size_t MostCellsTested = 99;
constexpr std::array<Cell, 8> ExtendDirection{{{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, -1}, {0, -1}, {1, 0}, {1, 1}}};

const CellBounds& IslandBounds() { return CurrentIsland::Graph().GetBounds(); }

// Its lowest row, its highest row, then what is left of its lowest and its highest column.
std::vector<Cell> Ring(Cell center, int radius) {
  // Without this case radius 0 would give the centre twice, as its lowest and highest rows are the
  // same.
  if (radius == 0) return {center};
  std::vector<Cell> ring;
  for (const int y : {-radius, radius}) {
    for (int x = -radius; x <= radius; ++x) ring.push_back(center + Cell{x, y});
  }
  for (const int x : {-radius, radius}) {
    // The rows already hold the corners, so the columns leave them out: radius 2 gives 10 cells
    // from rows and 6 from columns.
    for (int y = 1 - radius; y < radius; ++y) ring.push_back(center + Cell{x, y});
  }
  return ring;
}

}  // namespace

std::vector<Cell> FieldPosFinder::Find(int buildingType, Cell position) {
  const auto [width, depth] = MapUtils::GetBuildingSpace(buildingType);
  std::vector<Cell> cells;
  // A step of one whole footprint puts the two side by side without overlap: 2 by 2 at (4, 4)
  // gives (2, 4), (6, 4), (4, 6) and (4, 2).
  for (const Cell step : {Cell{-width, 0}, Cell{width, 0}, Cell{0, depth}, Cell{0, -depth}}) {
    const Cell cell = position + step;
    if (IslandBounds().Contains(cell) && TileUtils::IsBuildable(buildingType, cell)) cells.push_back(cell);
  }
  return cells;
}

Cell NearestBuildablePosFinder::FindFirst(int buildingType, Vec2 position) {
  if (!CurrentIsland::IsLoaded()) return {};
  const Cell under = MapUtils::WorldToCell(position);
  std::vector<Cell> queue{IslandBounds().Clamp(under)};
  std::unordered_set<Cell> queued{queue.front()};
  // Far from the island's edges, the 99 tests cover the rings of radius 0 to 4, which are 81
  // cells, and 18 cells of the next.
  for (size_t next = 0; next < MostCellsTested; ++next) {
    if (next == queue.size()) return {};
    // A copy, since push_back below may move the queue's storage.
    const Cell cell = queue[next];
    if (TileUtils::IsBuildable(buildingType, cell)) return cell;
    for (const Cell step : ExtendDirection) {
      if (IslandBounds().Contains(cell + step) && queued.insert(cell + step).second) queue.push_back(cell + step);
    }
  }
  return under;
}

namespace {

std::vector<Cell> FindEmpty(Cell start, int numberPos, bool (*isEmpty)(Cell)) {
  const Cell toMin = start - IslandBounds().Min;
  const Cell toMax = IslandBounds().Max() - start;
  // The farthest edge sets the last ring: 3 and 5 cells to the minimum, 6 and 4 to the maximum
  // give radius 6. Nearer edges are overrun by then, so isEmpty must also answer for cells outside
  // the island.
  const int lastRadius = std::max({toMin.x, toMin.y, toMax.x, toMax.y});

  std::vector<Cell> found;
  for (int radius = 0; radius <= lastRadius && std::ssize(found) < numberPos; ++radius) {
    for (const Cell cell : Ring(start, radius)) {
      if (std::ssize(found) < numberPos && isEmpty(cell)) found.push_back(cell);
    }
  }
  // The callers make do with fewer cells, but an island that runs out of room is worth knowing of.
  if (std::ssize(found) < numberPos) {
    Log::Error("Cannot find available empty position, tileMapPos={}, numberPos={}", start, numberPos);
  }
  return found;
}

}  // namespace

std::vector<Cell> NearestEmptyPosFinder::Find(Cell start, int numberPos) {
  return FindEmpty(start, numberPos, &TileUtils::IsWalkableAndEmpty);
}

std::vector<Cell> NearestEmptyPosFinder::FindOffFields(Cell start, int numberPos) {
  // The lambda captures nothing, because FindEmpty takes a plain function pointer.
  return FindEmpty(start, numberPos,
                   [](Cell cell) { return TileUtils::IsWalkableAndEmpty(cell) && !TileUtils::IsFieldOverlap(cell); });
}

std::vector<Cell> NearestEmptyPosFinder::Find(Vec2 position, int numberPos) {
  if (!CurrentIsland::IsLoaded()) return {};
  return Find(IslandBounds().Clamp(MapUtils::WorldToCell(position)), numberPos);
}

}  // namespace Com::Orvan::Vode::Map
