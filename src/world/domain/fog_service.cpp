#include "world/domain/fog_service.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/task/scheduler.h"
#include "gamedata/tables/map_tables.h"
#include "world/domain/current_island.h"
#include "world/domain/messages.h"

namespace Com::Orvan::Vode::Map {
namespace {

// Fog over a cell that nobody can stand on lifts when someone can come this near.
constexpr int SightIntoBlockedCells = 2;

// The steps within a Manhattan distance, x outer and y inner.
std::vector<Cell> StepsWithin(int distance) {
  std::vector<Cell> steps = CellBounds{{-distance, -distance}, {2 * distance + 1, 2 * distance + 1}}.Cells();
  std::erase_if(steps, [distance](Cell step) { return ManhattanDistance(step, {}) > distance; });
  return steps;
}

// One opening: it spreads from the root in steps of FOG_OPEN_DISTANCE through the fog that can be reached.
class FogOpenCalculator {
 public:
  FogOpenCalculator(PlayerMapObject& island, const GridGraph& graph)
      : _island(island), _graph(graph), _bounds(graph.GetBounds()), _cells(_bounds.Count(), State::Clear) {
    for (const auto* layer : {&island.FogOnTop, &island.FogInBetween}) {
      for (const auto& [cell, fog] : *layer) {
        if (_bounds.Contains(cell)) StateOf(cell) = State::Fogged;
      }
    }
  }

  // Removes the opened cells from the island and returns them in the order in which they opened.
  std::vector<Cell> OpenFog(Cell root) {
    const std::optional<Cell> start = StartingCell(root);
    if (!start) return {};
    const Flood flood = _graph.FloodFrom(*start);

    SpreadFrom(root, flood);
    for (size_t next = 0; next < _opened.size(); ++next) SpreadFrom(_opened[next], flood);
    if (!_opened.empty()) {
      RemoveOpened(_island.FogOnTop);
      RemoveOpened(_island.FogInBetween);
    }
    return std::move(_opened);
  }

 private:
  enum class State : uint8_t { Clear, Fogged, Unreachable, Opened };

  State& StateOf(Cell cell) { return _cells[_bounds.IndexOf(cell)]; }

  // The root, or the walkable cell nearest to a blocked one; an unfogged one if there is any.
  std::optional<Cell> StartingCell(Cell root) {
    if (_graph.IsWalkable(root)) return root;
    std::vector<Cell> cells = _bounds.Cells();
    std::erase_if(cells, [this](Cell cell) { return !_graph.IsWalkable(cell); });
    if (cells.empty()) return std::nullopt;
    return std::ranges::min(
        cells, {}, [&](Cell cell) { return std::pair(StateOf(cell) == State::Fogged, ManhattanDistance(cell, root)); });
  }

  void SpreadFrom(Cell center, const Flood& flood) {
    for (const Cell step : _spread) {
      const Cell cell = center + step;
      if (!_bounds.Contains(cell) || StateOf(cell) != State::Fogged) continue;
      StateOf(cell) = IsInReach(cell, flood) ? State::Opened : State::Unreachable;
      if (StateOf(cell) == State::Opened) _opened.push_back(cell);
    }
  }

  bool IsInReach(Cell cell, const Flood& flood) const {
    if (_graph.IsWalkable(cell)) return flood.Reaches(cell);
    return std::ranges::any_of(_sight, [&](Cell step) { return flood.Reaches(cell + step); });
  }

  // Rebuilt in one pass, since erasing from an ordered map costs its whole length each time.
  void RemoveOpened(OrderedMap<Cell, MapObject>& layer) {
    OrderedMap<Cell, MapObject> kept;
    for (const auto& [cell, fog] : layer) {
      if (!_bounds.Contains(cell) || StateOf(cell) != State::Opened) kept.emplace(cell, fog);
    }
    layer = std::move(kept);
  }

  PlayerMapObject& _island;
  const GridGraph& _graph;
  const CellBounds _bounds;
  const std::vector<Cell> _spread = StepsWithin(MapConstant::FOG_OPEN_DISTANCE);
  const std::vector<Cell> _sight = StepsWithin(SightIntoBlockedCells);
  std::vector<State> _cells;
  std::vector<Cell> _opened;
};

}  // namespace

void FogService::OpenFog(Cell position, bool isStartFogOpenVisual) {
  Begin(position, isStartFogOpenVisual);
  if (const auto* telepoint = VodeLoader::GetCsv<Csv::TelepointData>().GetTelepoint(CurrentIsland::Id(), position)) {
    Begin(telepoint->SecondPoint(), isStartFogOpenVisual);
  }
}

void FogService::Begin(Cell root, bool isStartFogOpenVisual) {
  if (FogReveal* view = Singleton::Find<FogReveal>()) {
    view->AllowFogOpen(root);
    if (isStartFogOpenVisual) view->StartFogOpen(root).Forget();
  }
  _pendingRoots.push_back(root);
  Scheduler::Post([this] { FinishPendingOpenings(); });
}

void FogService::FinishPendingOpenings() {
  for (const Cell root : std::exchange(_pendingRoots, {})) {
    const auto island = CurrentIsland::State();
    for (const Cell cell : FogOpenCalculator(*island, CurrentIsland::Graph()).OpenFog(root)) {
      VodeMessenger::PublishOutbound(FogOpenOutbound{.ObstaclePosition = root, .FogOpenPosition = cell});
    }
  }
}

}  // namespace Com::Orvan::Vode::Map
