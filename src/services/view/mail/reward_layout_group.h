// A row of rewards.
#pragma once

#include <span>
#include "ui/widgets/pooled_views.h"
#include "ui/widgets/reward_item_view.h"

namespace Game::Scripts {

// A row of small rewards, such as a letter's.
class RewardLayoutGroup : public Widget {
 public:
  // Rewards that have been claimed leave the row empty.
  void ShowReward(std::span<const Resource> rewards, bool isClaimed = false);
  void ReturnRewardItem() { _rewardItems.Clear(); }

 private:
  PooledViews<RewardItemView> _rewardItems{RewardItemView::Address};
};

}  // namespace Game::Scripts
