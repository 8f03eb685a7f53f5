// The small look-ups on the loaded island from which MapFinder's searches are made.
#pragma once

#include <functional>

#include "foundation/prelude.h"

namespace Game::Scripts::Buildings {
class Building;
}

namespace Game::Scripts::Character {
class Character;
}

namespace Game::Scripts::Manager {

// How long the camera takes to reach what has been found.
inline constexpr float FindFocusSeconds = 0.5f;

// In the order in which they were registered.
Ref<Buildings::Building> FirstBuilding(const std::function<bool(const Buildings::Building&)>& matches);
// Does nothing for an empty reference.
Task<> PointAtCharacter(Ref<Character::Character> character);

namespace FieldFinder {

inline constexpr int Empty = -1;

// The best field for that crop, a ripe one first; or an Empty one. Failing that, any field.
Ref<Buildings::Building> FindField(int plantId);

}  // namespace FieldFinder

namespace BasketFinder {

// Goes to a basket that holds the item and selects it. False when there is none.
bool FindBasket(int itemId);

}  // namespace BasketFinder

namespace AnimalFinder {

// One that gives it, and if possible one that can be fed now. Animals live only on the home island.
Ref<Character::Character> FindItemFromAnimal(int resourceId);

}  // namespace AnimalFinder

}  // namespace Game::Scripts::Manager
