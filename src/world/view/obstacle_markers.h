// The markers of the obstacles under the island's touch: the price bubble and the glow of the one selected, and the
// outlines of a blast. They are the obstacles' own (obstacles/view/obstacle_markers.h); those views read after the
// island, so they make them as they register (IslandLinks::MakeObstacleMarkers).
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace Hearth::Engine {
class Component;
}

namespace Game::Scripts::Obstacles {
struct ObstacleStateUpdate;
}

namespace Game::Scripts {
class IMapObstacle;
}

namespace Game::Scripts::Manager {

class IObstacleMarkers {
 public:
  virtual ~IObstacleMarkers() = default;

  // Follows an obstacle's selection; `isTapped` for the player's own tap, which puts up its price.
  virtual void OnObstacleState(const Obstacles::ObstacleStateUpdate& update, bool isTapped) = 0;
  // Outlines the obstacles on these cells, from the island's pool.
  virtual void ShowBlast(const std::vector<Cell>& cells) = 0;
  // Returns the outlines to the pool, and on `release` lets the pool's instances go.
  virtual void ClearBlast(bool release) = 0;
  virtual void Hide() = 0;

  // A tap on the price bubble (`hint`, whose kind is SelectAbleObjectType::HintObstacle): the obstacle that it is
  // over, and its answer.
  virtual const IMapObstacle* HintTargetOf(Component& hint) const = 0;
  virtual void SelectHint(Component& hint) = 0;
};

}  // namespace Game::Scripts::Manager
