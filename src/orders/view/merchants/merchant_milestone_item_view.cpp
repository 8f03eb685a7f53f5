/*
 * Shows one cell of the merchant's bar as open, cancelled or done, with a button for its rewards
 * if it has some. The tap listener is added once in OnCreate and reads _rewards when it fires, so
 * InitializeReward can replace the list without wiring the button again.
 */
#include "orders/view/merchants/merchant_milestone_item_view.h"

#include "gamedata/tables/order_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "orders/domain/merchants/merchant_service.h"
#include "orders/view/countdown.h"
#include "orders/view/merchants/merchant_order_item_view.h"
#include "ui/signals.h"
#include "ui/ui_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void MerchantMilestoneItemView::Bind(Binder& bind) {
  bind(_defaultItem, "open");
  bind(_cancelItem, "cancelled");
  bind(_doneItem, "done");
  bind(_buttonReward, "button_reward");
}

void MerchantMilestoneItemView::OnCreate() {
  AddListener(_buttonReward, this, &MerchantMilestoneItemView::OnClickShowRewards);
}

void MerchantMilestoneItemView::InitializeReward(std::vector<Resource> rewards) {
  _rewards = std::move(rewards);
  // Tests the list just stored, so an empty one also hides a button that earlier rewards had
  // shown.
  _buttonReward->SetActive(IsContainRewards());
}

void MerchantMilestoneItemView::OnClickShowRewards() {
  VodeMessenger::Publish(Signals::ShowRewardPanel, {.Target = _buttonReward->GetNode(), .Rewards = _rewards});
}

void MerchantMilestoneItemView::SetupUI(MerchantMilestoneState state) {
  _defaultItem->SetActive(state == MerchantMilestoneState::ACTIVE);
  _cancelItem->SetActive(state == MerchantMilestoneState::DELETED);
  _doneItem->SetActive(state == MerchantMilestoneState::COMPLETED);
}

}  // namespace Game::Scripts::UI
