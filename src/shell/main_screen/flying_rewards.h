// Shows what the player has earned as icons that fly to the counter or button that holds it. The rewards have been
// granted already: a flight changes only what the counters show.
#pragma once

#include "ui/signals.h"
#include "world/domain/item_split_service.h"

namespace Game::Scripts {
class IMapObstacle;
}

namespace Game::Scripts::UI {

class ScrollEventView;
class ScrollPackView;
class TargetFlyingItem;

// The tasks end once the last icon has been launched.
class FlyingRewards : public Widget {
 public:
  Task<> OnShowOffFlyingRewardsUI(FlyingItemData data);
  // Always staged. The icons start where the point is on the screen as their reward's turn comes.
  Task<> OnShowOffFlyingFromWorldSpace(FlyingItemData data);
  // The event points that a cost earns: energy's fly from where it was spent, those of gems from the screen's middle.
  Task<> ShowFlyingRankingPoint(const FlyingRankingPoint& spent);
  // What a cost paid at that place on the island adds to the piggy bank, if anything.
  Task<> ShowFlyingPiggyBankPoint(Resource cost, Vec2 position);
  // Also puts the new baskets on the island.
  void DoShowFlyingItemToBasket(Vec2 start, const std::vector<Shared<ResourceBasket>>& newBaskets,
                                const std::vector<BasketTopUp>& oldBaskets);
  // Whether an icon is still on its way over the interface. Each landing publishes `FlyingItemReached`.
  bool IsFlying() const;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }

  Task<> Burst(FlyingItemData data, bool isFromWorld);
  Task<> SpawnEachFlyingItemFromScreenPoint(Resource resource, Vec2 screenPoint, Ref<TargetFlyingItem> target,
                                            int flyingStyle);
  void DoShowFlyingRewardOnUI(const Resource& resource, Vec2 screenPoint, const Ref<TargetFlyingItem>& target,
                              int flyingStyle);
  Task<> OnShowOffFlyingRewardsFromWorldToWorld(std::vector<Resource> rewards, Vec2 start, Ref<IMapObstacle> basket);
  // Empty for what has no place on the screen, such as food.
  Ref<TargetFlyingItem> GetFlyingTargetAnchorByResource(const Resource& resource) const;

  Ref<Node> _canvasRect;
  Ref<TargetFlyingItem> _expAnchor, _storageAnchor, _energyAnchor, _gemAnchor, _shopAnchor;
  Ref<ScrollEventView> _scrollEventView;
  Ref<ScrollPackView> _scrollPackView;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
