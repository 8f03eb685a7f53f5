/*
 * Surveys the loaded island once and then answers questions from that survey. MarkObstacles notes
 * on each cell what blocks it and what clearing costs, and Spread uses those notes to find the
 * cheapest way from the start to every cell that can be reached. The public queries combine these
 * ways without searching again. Less energy wins, and fewer steps decide between equals.
 */
#include "play_routes.h"

#include <set>

#include "kernel/domain/state/player_requirements.h"
#include "obstacles/domain/obstacle_exploit_service.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/domain/tile_rules.h"

namespace Hearth::Scenario {
namespace {

using namespace Vode;
using Map::CurrentIsland;

// Null for what takes more than energy, or is locked.
const Routes::Obstacle* AsClearable(const Map::MapObject& object) {
  // The row is a pointer into the loaded table and is kept in _clearable, so the table must
  // outlive the survey.
  const auto* row = VodeLoader::GetCsv<Csv::ObstacleMaterialData>().data.Find(object.Type);
  const bool isClearable =
      row && row->cost.IsMoney(MoneyType::ENERGY) && PlayerRequirementUtils::IsMet(*row) &&
      !Map::ObstacleExploitService::IsObstacleLockByQuest(object.Type, CurrentIsland::Id(), object.Position);
  return isClearable ? row : nullptr;
}

// The four sides, and for the end of a link also its other end, in both directions. Cells beyond
// the bounds can be among them, so the caller has to check.
std::vector<Cell> NeighboursOf(Cell cell) {
  std::vector cells{cell + Cell{1, 0}, cell + Cell{-1, 0}, cell + Cell{0, 1}, cell + Cell{0, -1}};
  if (!CurrentIsland::Graph().IsLinkEnd(cell)) return cells;
  for (const auto& link : VodeLoader::GetCsv<Csv::TelepointData>().data) {
    if (link.mapId != CurrentIsland::Id()) continue;
    if (cell == link.FirstPoint()) cells.push_back(link.SecondPoint());
    if (cell == link.SecondPoint()) cells.push_back(link.FirstPoint());
  }
  return cells;
}

// A building may stand only where the ground allows it, outside fields and baskets, and not on the
// end of a link, which it would block.
bool IsBuildingLand(Cell cell) {
  return TileUtils::IsBuildable(CurrentIsland::Ground().GetTile(cell)) && !TileUtils::IsFieldOverlap(cell) &&
         !TileUtils::IsBasketOverlap(cell) && !CurrentIsland::Graph().IsLinkEnd(cell);
}

}  // namespace

// _bounds must stay declared before _places, whose size comes from it. The obstacles are marked
// first because Spread reads their prices.
Routes::Routes(Cell start) : _bounds(CurrentIsland::Graph().GetBounds()), _places(_bounds.Count()) {
  MarkObstacles();
  Spread(start);
}

void Routes::MarkObstacles() {
  for (const auto& [position, object] : CurrentIsland::State()->MapObjects) {
    const Obstacle* row = AsClearable(object);
    if (row) _clearable.emplace_back(object, row);
    for (const Cell cell : Map::MapUtils::GetSpace(object.Type, position)) {
      if (!_bounds.Contains(cell)) continue;
      Place& place = _places[_bounds.IndexOf(cell)];
      // Once shut, a cell stays shut: one object that cannot be cleared is enough, whatever else
      // lies there. Ground that cannot be walked on shuts it too, since clearing would not open
      // it.
      place.IsShut |= !row || !TileUtils::IsWalkable(CurrentIsland::Ground().GetTile(cell));
      place.Blocker = position;
      // Prices add up where objects overlap: 5 and 8 energy on one cell make 13.
      place.Price += row ? row->cost.resourceNumber : 0;
    }
  }
}

// A cell's price is the same from every side, so the first way that comes to it is the best.
void Routes::Spread(Cell start) {
  const GridGraph& graph = CurrentIsland::Graph();
  // The set serves as a priority queue with the cheapest way first. The cell is part of the key,
  // so that two cells with equal ways are both kept.
  std::set<std::pair<Route, Cell>> frontier{{Route{}, start}};
  // The start is taken as reached without a check of its ground, and it must lie within the
  // bounds.
  _places[_bounds.IndexOf(start)].Way = Route{};
  while (!frontier.empty()) {
    const auto [way, from] = frontier.extract(frontier.begin()).value();
    for (const Cell cell : NeighboursOf(from)) {
      if (!_bounds.Contains(cell)) continue;
      Place& place = _places[_bounds.IndexOf(cell)];
      const bool isOpen = graph.IsWalkable(cell);
      // A closed cell can be entered only if clearing frees it. One without an obstacle is closed
      // by the ground itself and is left out.
      if (place.Way || (!isOpen && (place.IsShut || !place.Blocker))) continue;
      // A way of 10 energy and 4 steps into a cell priced 5 becomes 15 and 5. The first obstacle
      // stays the same once it is set, as it is the one to clear before the rest of the way opens.
      place.Way = Route{way.Energy + place.Price, way.Steps + 1,
                        way.FirstObstacle || isOpen ? way.FirstObstacle : place.Blocker};
      frontier.emplace(*place.Way, cell);
    }
  }
}

std::optional<Route> Routes::WayTo(Cell cell) const {
  return _bounds.Contains(cell) ? _places[_bounds.IndexOf(cell)].Way : std::nullopt;
}

// The best way to any neighbouring cell, or nothing if none of them was reached.
std::optional<Route> Routes::To(Map::MapObject object) const {
  std::optional<Route> best;
  for (const Cell cell : Map::MapUtils::GetAdjacentSpace(object.Type, object.Position)) {
    const auto way = WayTo(cell);
    if (way && (!best || *way < *best)) best = way;
  }
  return best;
}

std::optional<Routes::Destination> Routes::BestObstacle(const std::function<int64_t(const Obstacle&)>& worth) const {
  std::optional<Destination> best;
  std::pair<double, int> bestEffort;
  for (const auto& [object, row] : _clearable) {
    const int64_t gain = worth(*row);
    // An obstacle worth nothing is dropped here, which also keeps the division below away from
    // zero.
    const auto way = gain > 0 ? To(object) : std::nullopt;
    if (!way) continue;
    // Energy for each unit of worth, then steps. A way of 6 and a cost of 4 for a gain of 5 make
    // 2.0, which beats 9 energy for a gain of 3. Between equals the first one found stays.
    const std::pair effort(double(way->Energy + row->cost.resourceNumber) / double(gain), way->Steps);
    if (best && effort >= bestEffort) continue;
    best = Destination{object.Position, *way};
    bestEffort = effort;
  }
  return best;
}

// Adds up the ways to all cells, each counted from the start, so the sum ranks areas against each
// other and is not the energy that clearing takes. Cells at 0, 0, 5 and 5 give 10. A single cell
// out of reach rules out the whole area.
std::optional<Route> Routes::WayToClear(const CellBounds& area) const {
  Route all;
  for (const Cell cell : area.Cells()) {
    const auto way = WayTo(cell);
    if (!way) return std::nullopt;
    all.Energy += way->Energy;
    all.Steps += way->Steps;
    if (!all.FirstObstacle) all.FirstObstacle = way->FirstObstacle;
  }
  return all;
}

std::optional<Routes::Destination> Routes::BestSite(int buildingType) const {
  const Cell size = Map::MapUtils::GetSpace(buildingType);
  // With a margin of one cell, a 2 by 2 building needs a reachable area of 4 by 4 that starts one
  // cell before it on both axes.
  const Cell margin = TileUtils::IsWalkable(buildingType) ? Cell{} : Cell{1, 1};
  std::optional<Destination> best;
  for (const Cell cell : _bounds.Cells()) {
    // The cell itself is looked up first, which spares the sum over the area for cells that were
    // never reached.
    const auto way = WayTo(cell) ? WayToClear({cell - margin, size + margin + margin}) : std::nullopt;
    if (!way || (best && !(*way < best->Way))) continue;
    // Only the cells under the building must be building land; the path around it just has to be
    // reachable.
    if (std::ranges::all_of(Map::MapUtils::GetSpace(size, cell), IsBuildingLand)) best = Destination{cell, *way};
  }
  return best;
}

}  // namespace Hearth::Scenario
