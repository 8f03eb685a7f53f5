/*
 * Shows a list of rewards in one of three ways: hidden when empty, the reward itself when there is
 * one, and otherwise a button that publishes the whole list for a panel.
 */
#include "services/view/mail/ranking_reward_item_view.h"

#include "kernel/domain/state/player.h"
#include "services/view/profile/cell_avatar_selection.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::UI {

void RankingRewardItemView::Bind(Binder& bind) {
  bind(_gOReward, "single");
  bind(_buttonSelect, "several");
}

void RankingRewardItemView::OnCreate() { AddListener(_buttonSelect, this, &RankingRewardItemView::OnSelected); }

void RankingRewardItemView::SetData(std::span<const Resource> rewards) {
  // Copied, because the span only borrows the caller's storage and OnSelected reads the list
  // later.
  _rewards.assign(rewards.begin(), rewards.end());
  SetActive(!rewards.empty());
  _buttonSelect->SetActive(rewards.size() > 1);
  _gOReward->SetActive(rewards.size() == 1);
  if (rewards.size() == 1) _gOReward->Set(rewards.front());
}

void RankingRewardItemView::OnSelected() {
  VodeMessenger::Publish(Signals::ShowRewardPanel, {GetNode(), _rewards, true});
}

}  // namespace Game::Scripts::UI
