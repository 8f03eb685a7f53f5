// Looks for the nearest reachable obstacle that yields an item, in a circle that grows from the middle of the view.
#pragma once

#include "foundation/prelude.h"

namespace Game::Scripts::Obstacles {

class Obstacle;

namespace ObstacleScanner {

struct ScanResult {
  bool IsFound = false;
  // When none was found, the nearest one that nobody can reach, if any.
  Ref<Obstacles::Obstacle> Obstacle;
};

Task<ScanResult> FindNearestItem(int itemId);

}  // namespace ObstacleScanner

}  // namespace Game::Scripts::Obstacles
