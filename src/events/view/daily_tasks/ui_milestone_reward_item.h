// One chest on the daily tasks' bar.
#pragma once

#include "events/domain/messages.h"
#include "events/view/gift_view.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {

class UIMilestoneRewardItem : public Widget {
 public:
  static constexpr char Address[] = "milestone_item_view";
  // What the bar takes its template's width to be.
  static constexpr float Width = 70;

  void Init(int milestone, std::vector<Resource> rewards);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override { _subscriptions.Clear(); }
  void SetupUI();
  void OnSelected();
  void OnClaimMilestoneOutbound(const DailyTask::DailyTaskClaimMilestoneOutbound& result);

  Ref<Button> _buttonSelect;
  Ref<GiftView> _gift;
  Ref<Label> _textMilestone;
  int _milestone = 0;
  std::vector<Resource> _rewards;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
