// The game house on the home island. It opens its modal in any state, and shows a mark while something waits inside.
#pragma once

#include "minigames/view/mini_game_buildings.h"

namespace Game::Scripts::Buildings {

class BuildingGameHouse : public MarkedBuilding {
 public:
  Task<> SelectWithTargetItem(int itemId) override;

 private:
  bool IsWorthAVisit() const override;
};

}  // namespace Game::Scripts::Buildings
