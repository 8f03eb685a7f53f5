// The ways over the loaded island that cost the least energy, for a family that clears what stands in them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/prelude.h"
#include "gamedata/tables/map_tables.h"
#include "world/domain/state/map_object.h"

namespace Hearth::Scenario {

namespace Vode = Com::Orvan::Vode;
using Engine::Cell;

struct Route {
  int64_t Energy = 0;
  int Steps = 0;
  // Nothing when the way is open.
  std::optional<Cell> FirstObstacle;

  bool operator<(const Route& other) const { return std::tie(Energy, Steps) < std::tie(other.Energy, other.Steps); }
};

// A survey of the island as it is now; any change to the island outdates it.
class Routes {
 public:
  using Obstacle = Vode::Csv::ObstacleMaterialData::Entry;
  struct Destination {
    Cell Position;
    Route Way;
  };

  explicit Routes(Cell start);

  // To a cell beside the object.
  std::optional<Route> To(Vode::Map::MapObject object) const;
  // The obstacle that gives the most `worth` for the energy of getting there and clearing it.
  std::optional<Destination> BestObstacle(const std::function<int64_t(const Obstacle&)>& worth) const;
  // The place that takes the least clearing. Unless the building can be walked over, a path is left all round it, so
  // that it shuts nothing off.
  std::optional<Destination> BestSite(int buildingType) const;

 private:
  struct Place {
    // The obstacle whose clearing frees the cell.
    std::optional<Cell> Blocker;
    int64_t Price = 0;
    bool IsShut = false;
    std::optional<Route> Way;
  };

  void MarkObstacles();
  void Spread(Cell start);
  std::optional<Route> WayTo(Cell cell) const;
  std::optional<Route> WayToClear(const Engine::CellBounds& area) const;

  Engine::CellBounds _bounds;
  std::vector<Place> _places;
  std::vector<std::pair<Vode::Map::MapObject, const Obstacle*>> _clearable;
};

}  // namespace Hearth::Scenario
