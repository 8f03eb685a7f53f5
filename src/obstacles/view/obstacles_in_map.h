// The views of the obstacles and baskets on the loaded island, each under its anchor cell.
#pragma once

#include "world/view/map_manager.h"

namespace Game::Scripts::Obstacles {

class Obstacle;

class ObstaclesInMap final : public Manager::OnIsland<Obstacle, ObstaclesInMap> {};

}  // namespace Game::Scripts::Obstacles

namespace Game::Scripts {
using Obstacles::ObstaclesInMap;
}
