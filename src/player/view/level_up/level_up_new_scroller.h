// The level-up modal's row of what the new levels unlock. A short row is centred and a long one scrolls.
#pragma once

#include <vector>
#include "engine/ui/scroll_view.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class LevelUpNewScroller : public ScrollView {
 public:
  static constexpr float NEXT_CELL_DELAY_TIME = 0.4f;

  // The items of all the levels passed, then their buildings.
  static std::vector<Resource> GenerateData(int oldLevel, int newLevel);
  // Reveals them one by one.
  Task<> AnimateShowReward(std::vector<Resource> unlocks);
};

}  // namespace Game::Scripts
