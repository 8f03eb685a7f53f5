#include "ui/widgets/reward_layout_group.h"

#include "ui/view.h"

namespace Game::Scripts {

constexpr Vec2 RowIconSize{70};
constexpr float RowAmountSize = 28;

void RewardLayoutGroup::ShowReward(std::span<const Resource> rewards, bool isClaimed) {
  ReturnRewardItem();
  if (isClaimed) return;
  for (const Resource& reward : rewards) _rewardItems.Add(GetNode()).Init(reward, RowIconSize, RowAmountSize);
}

}  // namespace Game::Scripts
