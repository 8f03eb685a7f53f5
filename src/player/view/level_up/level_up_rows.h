// The two rows of the level-up modal: what the new levels gave, and what they unlock. A short row is centred and a
// long one scrolls.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class LevelUpRewardScroller : public ScrollView {
 public:
  void Initialized(const std::vector<Resource>& resources);
};

class LevelUpNewScroller : public ScrollView {
 public:
  static constexpr float NEXT_CELL_DELAY_TIME = 0.4f;

  // The items of all the levels passed, then their buildings.
  static std::vector<Resource> GenerateData(int oldLevel, int newLevel);
  // Reveals them one by one.
  Task<> AnimateShowReward(std::vector<Resource> unlocks);
};

// Keeps its place in the row unseen until it is revealed.
class LevelUpNewCellView : public Widget {
 public:
  void SetData(const Resource& unlock);
  void Reveal();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _moneyIcon;
  Ref<Label> _textItemInfo;
  Ref<Rect> _gameObjectFX;
  Ref<Node> anchorDisplay;
};

}  // namespace Game::Scripts
