/*
 * Draws one chest from the player's daily task state and acts on a tap according to that state. A
 * tap on a claimable chest only sends a request; the chest is redrawn and the rewards shown when
 * the result comes back. Init subscribes and OnDisable unsubscribes, so a chest that has been
 * disabled needs Init again before it follows results.
 */
#include "events/view/daily_tasks/ui_milestone_reward_item.h"

#include "engine/ui/scroll_view.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

namespace {

const DailyTask::PlayerDailyTask& TodaysTasks() { return Player::DailyReward().PlayerDailyTask; }

}  // namespace

void UIMilestoneRewardItem::Bind(Binder& bind) {
  bind(_buttonSelect, "gift");
  bind(_gift, "gift");
  bind(_textMilestone, "target");
}

void UIMilestoneRewardItem::OnCreate() { AddListener(_buttonSelect, this, &UIMilestoneRewardItem::OnSelected); }

void UIMilestoneRewardItem::Init(int milestone, std::vector<Resource> rewards) {
  _milestone = milestone;
  _rewards = std::move(rewards);
  _textMilestone->SetNumber(milestone);
  _subscriptions.On<DailyTask::DailyTaskClaimMilestoneOutbound>(this, &UIMilestoneRewardItem::OnClaimMilestoneOutbound);
  // A finished task can bring this milestone within reach, so the state is read again whichever
  // task it was.
  _subscriptions.On<DailyTask::DailyTaskCompleteOutbound>([this] { SetupUI(); });
  SetupUI();
}

void UIMilestoneRewardItem::SetupUI() {
  const GiftState unclaimed = TodaysTasks().IsCanClaimMilestone(_milestone) ? GiftState::Claimable : GiftState::Closed;
  // Claimed is tested last and wins over whatever was chosen for the unclaimed case.
  _gift->Show(_rewards.size(), TodaysTasks().IsClaimedMilestone(_milestone) ? GiftState::Open : unclaimed);
}

void UIMilestoneRewardItem::OnSelected() {
  if (TodaysTasks().IsClaimedMilestone(_milestone)) {
    ToastUtils::Show(LocalizationUtils::GetGameUI("Milestone_claimed"));
  } else if (TodaysTasks().IsCanClaimMilestone(_milestone)) {
    // The shared bubble is drawn above the modals, so it must not outlast a claim that opens one.
    VodeMessenger::Publish(Signals::CloseRewardPanel, true);
    VodeMessenger::PublishInbound(DailyTask::DailyTaskClaimMilestoneInbound{.Milestone = _milestone});
  } else {
    VodeMessenger::Publish(Signals::ShowRewardPanel, {GetNode(), _rewards, true});
  }
}

void UIMilestoneRewardItem::OnClaimMilestoneOutbound(const DailyTask::DailyTaskClaimMilestoneOutbound& result) {
  // Each chest hears the result of every claim, so without the milestone test one claim would open
  // a reward modal per chest.
  if (!result.IsSuccess() || result.Milestone != _milestone) return;
  SetupUI();
  UiExtension::OpenModalReward(result.Rewards, false, true).Forget();
}

}  // namespace Game::Scripts::UI
