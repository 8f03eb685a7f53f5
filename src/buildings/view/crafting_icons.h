// The bubbles of a workshop's queue over its building. They are the production's (WorldCraftingIconSpawner), which
// reads after the buildings, so a building knows them by this alone.
#pragma once

#include "engine/scene/node.h"

namespace Game::Scripts::Buildings {

class Building;

class CraftingIcons : public Component {
 public:
  // Follows that building's queue from now on.
  virtual void SetData(Building& building) = 0;
  void SetActiveVisual(bool isActive) { SetActive(isActive); }
};

}  // namespace Game::Scripts::Buildings
