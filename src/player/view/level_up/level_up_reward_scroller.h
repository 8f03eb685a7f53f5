// The level-up modal's row of what the new levels gave. A short row is centred and a long one scrolls.
#pragma once

#include <vector>
#include "engine/ui/scroll_view.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class LevelUpRewardScroller : public ScrollView {
 public:
  void Initialized(const std::vector<Resource>& resources);
};

}  // namespace Game::Scripts
