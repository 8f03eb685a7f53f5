// What everything that can be tapped on the island has in common.
#pragma once

#include <limits>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Game::Scripts {

enum class SelectAbleObjectType {
  ActionBuilding = 0,
  ActionAnimal = 1,
  HintObstacle = 2,
  Animal = 3,
  Obstacle = 4,
  Building = 5,
  Character = 6,
};

// A component that implements this is tapped through the colliders on and under its node.
class ISelectAbleObject {
 public:
  // The depth of a bubble or a button, which wins over everything that stands on the island.
  static constexpr float OverlayDepth = std::numeric_limits<float>::lowest();

  virtual ~ISelectAbleObject() = default;

  virtual SelectAbleObjectType GetSelectAbleObjectType() const = 0;
  // Among overlapping objects the smallest wins; for one that stands on the island it is its height in the world.
  virtual float MapDepth() const = 0;
};

// Grows or shrinks a node to `scale` and back, as the answer to a tap.
Task<> Pop(Node& node, float scale = 1.25f);

}  // namespace Game::Scripts
