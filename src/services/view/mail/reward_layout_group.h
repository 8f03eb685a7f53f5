// The row of a letter's rewards.
#pragma once

#include <span>

#include "services/view/mail/ranking_reward_item_view.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts {

// Each reward in a cell of its own, as a ranking lists its prizes.
class RewardLayoutGroup : public Widget {
 public:
  // Rewards that have been claimed leave the row empty.
  void ShowReward(std::span<const Resource> rewards, bool isClaimed = false);
  void ReturnRewardItem() { _rewardItems.Clear(); }

 private:
  PooledViews<UI::RankingRewardItemView> _rewardItems{UI::RankingRewardItemView::Address};
};

}  // namespace Game::Scripts
