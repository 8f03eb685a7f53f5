/*
 * Builds the payload of a reward burst.
 */
#include "ui/signals.h"

#include <algorithm>

namespace Game::Scripts {

FlyingItemData::FlyingItemData(std::vector<Resource> rewards, Vec2 position, int flyingStyle, Ref<Node> targetAnchor,
                               int limitNumber)
    : Rewards(std::move(rewards)),
      Position(position),
      FlyingStyle(flyingStyle),
      TargetAnchor(std::move(targetAnchor)),
      LimitNumber(limitNumber) {
  // Sorts the member, since the parameter is already moved from; equal rewards keep their order.
  std::stable_sort(Rewards.begin(), Rewards.end());
}

}  // namespace Game::Scripts
