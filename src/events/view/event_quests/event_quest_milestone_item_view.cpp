/*
 * Shows one milestone gift and claims the quest behind it. Initialize stores the data and
 * callbacks but draws nothing; SetCurrentPoint does the drawing and must come after it, since the
 * state is read through _data.Quest. A tap shows the rewards, opens the choice of reward or sends
 * the claim, and OnQuestCompleted presents what was won.
 */
#include "events/view/event_quests/event_quest_milestone_item_view.h"

#include "engine/ui/scroll_view.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "ui/overlays/event_milestone_reward_view.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "ui/view_utils.h"

namespace Game::Scripts::UI {

void EventQuestMilestoneItemView::Bind(Binder& bind) {
  bind(_buttonClick, "gift");
  bind(_gift, "gift");
  bind(_textTarget, "target");
}

void EventQuestMilestoneItemView::OnCreate() {
  AddListener(_buttonClick, this, &EventQuestMilestoneItemView::OnClickReward);
}

void EventQuestMilestoneItemView::Initialize(Milestone milestone, std::function<void()> onShowReward,
                                             std::function<void()> onClaim) {
  _data = std::move(milestone);
  _onShowReward = std::move(onShowReward);
  _onClaim = std::move(onClaim);
  _subscriptions.On<Vode::Quest::QuestCompleteOutbound>(this, &EventQuestMilestoneItemView::OnQuestCompleted);
}

void EventQuestMilestoneItemView::SetCurrentPoint(std::optional<int64_t> currentPoint) {
  _currentPoint = currentPoint;
  SetupUI();
}

void EventQuestMilestoneItemView::SetupUI() {
  const GiftState unclaimed = IsCanClaim() ? GiftState::Claimable : GiftState::Closed;
  _gift->Show(_data.FixedRewards.size(), IsClaimed() ? GiftState::Open : unclaimed);
  // The number is of use only until the target is met; after that the gift's own state tells the
  // rest.
  _textTarget->SetActive(!IsClaimed() && !IsCanClaim());
  _textTarget->SetText(_currentPoint ? fmt::format("{}/{}", *_currentPoint, _data.Target)
                                     : std::to_string(_data.Target));
}

void EventQuestMilestoneItemView::OnClickReward() {
  if (!IsCanClaim()) return _onShowReward();
  _onClaim();
  // Nothing is claimed yet on this branch: the quest's id goes to the selection modal, and this
  // view waits for the completion result.
  if (_data.SelectionRewards) {
    UiExtension::OpenModal(ModalKeys::SelectQuestReward, {_data.Quest->QuestId}).Forget();
  } else {
    VodeMessenger::PublishInbound(Vode::Quest::QuestCompleteInbound{.QuestId = _data.Quest->QuestId});
  }
}

// By value, because result.Rewards is read after the co_await, when a caller's reference could
// have died.
Task<> EventQuestMilestoneItemView::OnQuestCompleted(Vode::Quest::QuestCompleteOutbound result) {
  if (!result.IsSuccess() || result.QuestId != _data.Quest->QuestId) co_return;
  SetupUI();
  ModalContainer& modals = UiManager::Instance().Modals();
  // The choice of reward is closed first, so that the reward modal does not open on top of it.
  if (modals.Top()->Key == ModalKeys::SelectQuestReward) co_await modals.Pop(modals.Top());
  // This view may have been destroyed while the pop was awaited.
  if (!IsDestroyed()) UiExtension::OpenModalReward(result.Rewards, false, false).Forget();
}

}  // namespace Game::Scripts::UI
