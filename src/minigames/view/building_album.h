// The album on the home island. It opens its modal in any state, and shows a mark while something waits inside.
#pragma once

#include "minigames/view/mini_game_buildings.h"

namespace Game::Scripts::Buildings {

class BuildingAlbum : public MarkedBuilding {
 public:
  Task<> SelectWithTargetItem(int itemId) override;

 private:
  void InitSubscriber() override;
  bool IsWorthAVisit() const override;
};

}  // namespace Game::Scripts::Buildings
