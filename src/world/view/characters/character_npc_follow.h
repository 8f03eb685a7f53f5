// Keeps near the family.
#pragma once

#include "world/view/characters/character.h"

namespace Game::Scripts::Character {

class CharacterNPCFollow : public Character {
 protected:
  Vec2 WanderCenter() const override;
};

}  // namespace Game::Scripts::Character
