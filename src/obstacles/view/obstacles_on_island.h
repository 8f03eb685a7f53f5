// The views of the obstacles and baskets on the loaded island, each under its anchor cell. They are the obstacles' own;
// the island's template puts this list on its root, so that it goes with the island.
#pragma once

#include "world/view/map_manager.h"

namespace Game::Scripts::Obstacles {

class Obstacle;

class ObstaclesOnIsland final : public Component, public Manager::ObjectOnMapManager<Obstacle> {
 public:
  // That of the island; throws when its template has none.
  static ObstaclesOnIsland& Of(const MapManager& map);
};

}  // namespace Game::Scripts::Obstacles

namespace Game::Scripts {
using Obstacles::ObstaclesOnIsland;
}
