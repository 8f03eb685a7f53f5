#include "events/view/event_quests/event_quest_milestone_view.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "ui/overlays/event_milestone_reward_view.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "ui/view_utils.h"

namespace Game::Scripts::UI {
namespace {

constexpr float BarFillSeconds = 0.75f, ScrollSeconds = 0.25f;

// By target.
std::vector<const Csv::QuestData::Entry*> GetEventQuestMilestone(const Resource& ticket) {
  std::vector<const Csv::QuestData::Entry*> rows;
  for (const auto& [questId, row] : VodeLoader::GetCsv<Csv::QuestData>().data) {
    if (row.displayType != QuestDisplayType::EVENT_MILESTONE || row.questType != QuestType::RESOURCE_OWN) continue;
    if (ticket.Is(row.targets.front().requirement1, row.targets.front().requirement2)) rows.push_back(&row);
  }
  std::ranges::stable_sort(rows, [](const auto* left, const auto* right) { return *left < *right; });
  return rows;
}

}  // namespace

void EventQuestMilestoneView::Bind(Binder& bind) {
  bind(_scroller, "scroller");
  bind(_slider, "progress");
  bind(_layoutReward, "gifts");
  bind(_counter, "tickets");
  bind(milestoneRewardView, "reward_panel");
}

void EventQuestMilestoneView::Initialized(const Resource& resourceTicket) {
  trackResource = resourceTicket;
  SetActive(true);
  GenerateItems();
  ShowCapacity();
  _subscriptions.On(Signals::DataMoneyUpdated, this, &EventQuestMilestoneView::ShowCapacity);
  // A gift becomes claimable only after the tickets have been announced.
  _subscriptions.On<Vode::Quest::QuestChangeOutbound>([this] { ShowCapacity(); });
  _subscriptions.On<Vode::Quest::QuestCompleteOutbound>([this] {
    HideMilestoneReward();
    ShowCapacity();
  });
  _subscriptions.On(Signals::FlyingItemReached, this, &EventQuestMilestoneView::OnTicketLanded);
  _scroller->DragBegan.Add(*this, [this] { HideMilestoneReward(); });
}

void EventQuestMilestoneView::AwaitLanding(const std::vector<Resource>& rewards, int64_t iconLimit) {
  for (const Resource& reward : rewards) {
    if (reward == trackResource && reward.resourceNumber <= iconLimit) _ticketsInFlight += reward.resourceNumber;
  }
  ShowCapacity();
}

void EventQuestMilestoneView::OnTicketLanded(const Resource& landed) {
  if (landed != trackResource || _ticketsInFlight == 0) return;
  --_ticketsInFlight;
  ShowCapacity();
}

int64_t EventQuestMilestoneView::Tickets() const {
  const int64_t held = Player::Money().GetMoney(trackResource.resourceId);
  return std::max<int64_t>(0, held - _ticketsInFlight);
}

void EventQuestMilestoneView::GenerateItems() {
  for (const auto* row : GetEventQuestMilestone(trackResource)) {
    const auto quest = Player::Quest().Quests.GetOrDefault(row->questId);
    const auto* rewards = VodeLoader::GetCsv<Csv::QuestRewardData>().GetRewards(row->questId);
    if (!quest || !rewards) continue;
    Item& item = _items.Add(*_layoutReward);
    item.Initialize(
        {quest, row->targets.front().targetNumber, *rewards,
         Csv::QuestRewardData::GetAllSelectionRewards(row->questId)},
        [this, &item] { ShowMilestoneReward(item); }, [this] { HideMilestoneReward(); });
  }
}

void EventQuestMilestoneView::ShowCapacity() {
  const int64_t tickets = Tickets();
  _counter->Set(trackResource.WithNumber(tickets));
  std::vector<int> targets;
  // Every milestone after the current one is cleared too: spent tickets would leave an amount that is no longer held.
  for (const auto& item : _items) {
    const bool isCurrent = item->Data().Target >= tickets && (targets.empty() || targets.back() < tickets);
    item->SetCurrentPoint(isCurrent ? std::optional(tickets) : std::nullopt);
    targets.push_back(item->Data().Target);
  }
  _fillTweener.Kill();
  // By the milestones drawn, not the rows chosen: each drawn one takes an even share of the bar beneath it.
  _fillTweener =
      Tween::Fill(*_slider, UIUtils::GetValueMilestoneSlider(static_cast<int>(tickets), targets), BarFillSeconds);
}

void EventQuestMilestoneView::GoToFirstGiftCanBeClaimed() {
  const int64_t tickets = Tickets();
  // A newcomer is shown the grand prize.
  if (tickets == 0 && !_items.empty()) return ScrollTo(_items[_items.size() - 1]).Forget();
  ScrollToFirst([tickets](const Item& item) { return item.IsCanClaim() || item.Data().Target >= tickets; });
}

void EventQuestMilestoneView::ScrollToSpecificReward(const Resource& reward) {
  ScrollToFirst([&reward](const Item& item) {
    return !item.IsClaimed() &&
           ResourceUtils::IsContain(item.Data().FixedRewards, reward.resourceType, reward.resourceId);
  });
}

void EventQuestMilestoneView::ScrollToFirst(const std::function<bool(const Item&)>& matches) {
  const auto item = std::ranges::find_if(_items, [&](const auto& each) { return matches(*each); });
  if (item != _items.end()) ScrollTo(*item).Forget();
}

Task<> EventQuestMilestoneView::ScrollTo(Ref<Item> item) {
  co_await _scroller->GlideTo(_scroller->PositionOf(item->GetRect()), ScrollSeconds);
  ShowMilestoneReward(*item);
}

// The panel opens over the chains and lets touches through to them, but for those on its rewards, which name them. A
// touch anywhere off the row of gifts, which the panel stands under, closes it at once and goes on to what it touched;
// on the row, the gifts open, move and close it.
void EventQuestMilestoneView::Update() {
  if (!milestoneRewardView->IsActiveAndEnabled() || !Input::WasPointerPressed()) return;
  const Node* touched = EventSystem::Current().TouchedNode();
  if (!touched || !touched->IsWithin(_scroller->GetNode())) HideMilestoneReward();
}

void EventQuestMilestoneView::ShowMilestoneReward(Item& item) {
  if (item.IsClaimed()) return;
  milestoneRewardView->TriggerPanel(item.Gift(), item.Data().FixedRewards, item.Data().SelectionRewards);
}

void EventQuestMilestoneView::HideMilestoneReward() { milestoneRewardView->SetActive(false); }

}  // namespace Game::Scripts::UI
