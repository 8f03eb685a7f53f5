// The event's row of gifts. Each is a quest to own a number of the event's tickets.
#pragma once

#include <functional>

#include "events/view/event_quests/event_quest_milestone_item_view.h"
#include "events/view/milestone_widgets.h"
#include "quests/domain/messages.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts {
class EventMilestoneRewardView;
}

namespace Game::Scripts::UI {

class EventQuestMilestoneView : public Widget {
 public:
  void Initialized(const Resource& resourceTicket);
  // These two scroll to a gift and show what is in it.
  void GoToFirstGiftCanBeClaimed();
  void ScrollToSpecificReward(const Resource& reward);
  // Tickets sent flying to the bar count in it as each lands, as a counter's rewards do; more than `iconLimit` of one
  // kind fly as fewer icons and count at once.
  void AwaitLanding(const std::vector<Resource>& rewards, int64_t iconLimit);

 private:
  using Item = EventQuestMilestoneItemView;

  void Bind(Binder& bind) override;
  void OnDestroy() override { _subscriptions.Clear(); }
  void Update() override;
  // Those held, less those still in the air.
  int64_t Tickets() const;
  void OnTicketLanded(const Resource& landed);
  void GenerateItems();
  void ShowCapacity();
  void ScrollToFirst(const std::function<bool(const Item&)>& matches);
  Task<> ScrollTo(Ref<Item> item);
  void ShowMilestoneReward(Item& item);
  void HideMilestoneReward();

  Ref<ScrollView> _scroller;
  Ref<Slider> _slider;
  Ref<Node> _layoutReward;
  Ref<ResourceView> _counter;
  Ref<EventMilestoneRewardView> milestoneRewardView;
  Resource trackResource;
  int64_t _ticketsInFlight = 0;
  PooledViews<Item> _items{Item::Address};
  Tween _fillTweener;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
