// Which animals the player has: they arrive with the player's levels.
#pragma once

#include "production/domain/state/player_animal.h"

namespace Com::Orvan::Vode::Animal {

namespace AnimalConstant {
inline constexpr int ANIMAL_ID_INTERVAL = 1000;
inline constexpr int ANIMAL_LEVEL_INTERVAL = 100;
}  // namespace AnimalConstant

namespace AnimalUtils {

// `offset` counts the animals that arrive at that level. Ids are unique only while such levels stay below 10.
constexpr int ToAnimalId(int type, int level, int offset) {
  return type * AnimalConstant::ANIMAL_ID_INTERVAL + level * AnimalConstant::ANIMAL_LEVEL_INTERVAL + offset;
}

Shared<PlayerAnimal> FindAnimal(int idOnMap);
// Both are false for an animal that the player does not have.
bool IsCanFeed(int idOnMap);
bool IsCanShowAds(int idOnMap);
// Throws for an animal that the player does not have.
DateTime GetFeedTime(int idOnMap);

}  // namespace AnimalUtils

class AnimalService {
 public:
  // Once a run: drops the animals whose kind has left the table, and adds those that the player's level brings.
  void InitAnimal();
  void CreateAnimalOnLevelUp(int level);
};

}  // namespace Com::Orvan::Vode::Animal
