// An obstacle that takes no taps, and leaves them to whatever it half hides.
#pragma once

#include "obstacles/view/obstacle.h"

namespace Game::Scripts::Character {
class Character;
}  // namespace Game::Scripts::Character

namespace Game::Scripts::Obstacles {

class ObstacleNonInteractable : public Obstacle {
 public:
  // It has no use for a tap, so it leaves that to whatever it half hides.
  float MapDepth() const override { return std::numeric_limits<float>::max(); }
  void OnSelected(bool, const Ref<Character::Character>&) override {}

 protected:
  void InitData() override {}
};

}  // namespace Game::Scripts::Obstacles
