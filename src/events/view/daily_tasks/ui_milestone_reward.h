// The daily tasks' bar of chests. All but the last are on a row that scrolls, and the fill follows them.
#pragma once

#include "events/domain/messages.h"
#include "events/view/daily_tasks/ui_milestone_reward_item.h"
#include "events/view/milestone_widgets.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {

class UIMilestoneReward : public Widget {
 public:
  // The milestones ascend. With fewer than two the bar hides itself.
  void Initialize(const OrderedMap<int, std::vector<Resource>>& milestoneData, int pointType);
  // Shows the player's points at once.
  void UpdateFillValue();
  // Where flying rewards land.
  Ref<Node> FlyingTarget() const { return _targetFlyingItem; }

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override { _subscriptions.Clear(); }
  void ForceUpdate();
  void CountLanded();
  // Those held, or so many.
  void ShowPoints();
  void ShowPoints(int points);
  float GetSliderValue(int progress) const;

  Ref<Slider> _slider;
  Ref<ScrollView> _scrollRect;
  Ref<UIMilestoneRewardItem> _lastMilestoneItem;
  Ref<Label> _textProgress;
  Ref<Image> _iconPoint;
  Ref<Node> _targetFlyingItem;
  PooledViews<UIMilestoneRewardItem> _milestoneItems{UIMilestoneRewardItem::Address};
  std::vector<int> _milestones;
  int _pointType = 0;
  int _currentProgress = 0;
  Tween _tweener;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
