// The signals whose payloads point at views or at the screen.
#pragma once

#include <vector>

#include "foundation/signals.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

// A burst of reward icons on their way to the counters.
struct FlyingItemData {
  // One reward after the other, or all at once.
  static constexpr int Staged = 0, Direct = 1;
  static constexpr int DefaultLimit = 30;

  // Sorts the rewards.
  FlyingItemData(std::vector<Resource> rewards, Vec2 position, int flyingStyle = Direct, Ref<Node> targetAnchor = {},
                 int limitNumber = DefaultLimit);

  std::vector<Resource> Rewards;
  // Screen units from the interface, world units from the island.
  Vec2 Position;
  int FlyingStyle;
  // A node with a TargetFlyingItem. Without one each reward flies to its own counter.
  Ref<Node> TargetAnchor;
  // The most icons for one reward.
  int LimitNumber;
};

struct FlyingRankingPoint {
  Resource Cost;
  Vec2 Position{0};
};

struct RewardPanelRequest {
  Ref<Node> Target;
  std::vector<Resource> Rewards;
  // Opens below the target.
  bool IsDown = false;
};

}  // namespace Game::Scripts

namespace Com::Orvan::Vode::Signals {

inline constexpr Channel<Game::Scripts::FlyingItemData> ShowFlyingRewardFromUI{MessageType::ShowFlyingRewardFromUI};
inline constexpr Channel<Game::Scripts::FlyingItemData> ShowOffWorldSpaceFlyingRewards{
    MessageType::ShowOffWorldSpaceFlyingRewards};
inline constexpr Channel<Game::Scripts::FlyingRankingPoint> ShowFlyingRankingPoint{MessageType::ShowFlyingRankingPoint};
inline constexpr Channel<Game::Scripts::RewardPanelRequest> ShowRewardPanel{MessageType::ShowRewardPanel};

}  // namespace Com::Orvan::Vode::Signals
