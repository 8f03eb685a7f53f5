// Cannot be cleared; a tap tells its name.
#pragma once

#include "obstacles/view/obstacle.h"

namespace Game::Scripts::Character {
class Character;
}  // namespace Game::Scripts::Character

namespace Game::Scripts::Obstacles {

class ObstacleBlockInteractable : public Obstacle {
 public:
  void OnSelected(bool canReach, const Ref<Character::Character>& character) override;

 protected:
  void InitData() override {}
};

}  // namespace Game::Scripts::Obstacles
