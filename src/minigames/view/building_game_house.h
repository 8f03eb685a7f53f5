// The game house on the home island. It opens its modal in every state in which a tap reaches it, and shows a mark
// while something waits inside. Its site carries it too, so that the house opens its games while it is being built;
// before that, the site only leads to building it, as any other site does.
#pragma once

#include "minigames/view/mini_game_buildings.h"

namespace Game::Scripts::Buildings {

class BuildingGameHouse : public MarkedBuilding {
 public:
  Task<> SelectWithTargetItem(int itemId) override;

 private:
  // A site whose building has not begun.
  bool IsSiteOnly() const;
  bool IsWorthAVisit() const override;
};

}  // namespace Game::Scripts::Buildings
