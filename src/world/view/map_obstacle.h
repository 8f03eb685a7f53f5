// What the island's touch asks of an obstacle on it besides what the family's work asks (WorkTarget): whether it may be
// touched, and its answer to a tap. The obstacles' views read after the island, so Obstacles::Obstacle implements it.
#pragma once

#include "world/view/characters/work_target.h"

namespace Game::Scripts::Character {
class Character;
}

namespace Game::Scripts {

class IMapObstacle : public Character::WorkTarget {
 public:
  // Whether it is on the island and may be touched.
  virtual bool IsOnIsland() const = 0;
  virtual bool IsSelected() const = 0;
  // A tap; `character` is the one who can reach it, or who cannot.
  virtual void OnSelected(bool canReach, const Ref<Character::Character>& character) = 0;
  virtual void OnDeselected() = 0;
  // The bounce of a tap that the tutorial does not let through.
  virtual void ShowScaleEffect() = 0;
};

}  // namespace Game::Scripts
