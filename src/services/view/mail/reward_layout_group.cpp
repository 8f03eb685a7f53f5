/*
 * Clears the pooled cells first, then, unless claimed, gives each reward its own cell as a
 * one-element span.
 */
#include "services/view/mail/reward_layout_group.h"

#include "ui/view.h"

namespace Game::Scripts {

void RewardLayoutGroup::ShowReward(std::span<const Resource> rewards, bool isClaimed) {
  ReturnRewardItem();
  if (isClaimed) return;
  for (const Resource& reward : rewards) _rewardItems.Add(GetNode()).SetData({&reward, 1});
}

}  // namespace Game::Scripts
