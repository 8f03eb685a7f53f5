/*
 * Fills a merchant's modal from the player's state and keeps it current until the visit runs out.
 * Initialize sets the merchant type and end time first, since the setup steps and the countdown
 * read them. Order signals then recount the bar, while the timer rewrites the time left. When that
 * reaches zero, the timer's callback refreshes the merchant and closes the modal.
 */
#include "orders/view/merchants/modal_merchant.h"

#include "gamedata/tables/order_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "orders/domain/merchants/merchant_service.h"
#include "orders/view/countdown.h"
#include "orders/view/merchants/merchant_milestone_item_view.h"
#include "orders/view/merchants/merchant_order_item_view.h"
#include "orders/view/timed_close.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using namespace Merchant;

namespace {

constexpr float ShipBarWidth = 807, ButlerBarWidth = 468;

}  // namespace

void ModalMerchant::Bind(Binder& bind) {
  bind(_title, "title");
  bind(_portrait, "portrait");
  bind(_textTime, "leaves/time");
  bind(_textRemaining, "remaining");
  bind(_rectMilestonePanel, "milestones");
  bind(_orderItems, "orders");
}

void ModalMerchant::Initialize(const Arguments& args) {
  _hidesPlayerInfo = true;
  _merchantType = args.Get<int>(0, MerchantType::MERCHANT_SHIP);
  const auto& config = VodeLoader::GetCsv<Csv::MerchantConfig>().data.at(_merchantType);
  // The end is counted from when the visit was created, not from when the modal opens, so
  // reopening it doesn't lengthen the countdown.
  _endTime = Player::Money().GetMerchant(_merchantType).CreatedTime + Seconds(config.durationInSeconds);
  _title->SetText(LocalizationUtils::GetBuilding(config.buildingId));
  _portrait->SetSprite(SpriteUtils::GetBuildingSprite(config.buildingId));
  _textTime->SetText(TimeManager::GetTimeForDisplay(CountDownTo(_endTime)));
  SetupOrderUI();
  SetupMilestoneUI();

  _subscriptions.On<MerchantOrderCompleteOutbound>(this, &ModalMerchant::UpdateMilestones);
  _subscriptions.On<MerchantOrderQuickCompleteOutbound>(this, &ModalMerchant::UpdateMilestones);
  _subscriptions.On<MerchantOrderDeleteOutbound>(this, &ModalMerchant::UpdateMilestones);
  _subscriptions.On(Signals::TryClaimMerchantReward, [this] { Close(); });
  TimeUpdateService::Register(*this);
}

void ModalMerchant::SetupOrderUI() {
  const auto displayed = Player::Money().GetMerchant(_merchantType).GetOrders(MerchantOrderState::DISPLAY);
  for (size_t index = 0; index < _orderItems.size(); ++index) {
    // A slot past the end of the list gets null, which hides its card: with three slots and two
    // displayed orders, the third is hidden.
    _orderItems[index]->Initialized(index < displayed.size() ? displayed[index] : nullptr, _merchantType);
  }
}

void ModalMerchant::SetupMilestoneUI() {
  const auto& merchant = Player::Money().GetMerchant(_merchantType);
  _rectMilestonePanel->SetWidth(_merchantType == MerchantType::MERCHANT_SHIP ? ShipBarWidth : ButlerBarWidth);
  // Milestones are keyed by a number of orders that starts at 1, so cell 0 takes the reward under
  // key 1. A number without a milestone still gets a cell, with an empty reward list.
  for (int orders = 1; orders <= std::ssize(merchant.Orders); ++orders) {
    const auto milestone = merchant.Milestones.GetOrDefault(orders);
    _milestoneItems.Add(_rectMilestonePanel->GetNode())
        .InitializeReward(milestone ? milestone->GetRewards() : std::vector<Resource>{});
  }
  UpdateMilestones();
}

// Completed orders fill the bar from the left, and deleted ones from the right.
void ModalMerchant::UpdateMilestones() {
  const auto& merchant = Player::Money().GetMerchant(_merchantType);
  // A visit that has ended has no orders left to count, and the modal is closing.
  if (merchant.State != MerchantState::OPENED) return;
  const size_t completed = merchant.CountCompletedOrders();
  const size_t open = merchant.GetActiveOrders().size();
  // With 5 cells, 2 completed and 2 open orders, cells 0 and 1 are completed, 2 and 3 active, and
  // 4 deleted.
  for (size_t index = 0; index < _milestoneItems.size(); ++index) {
    _milestoneItems[index].SetupUI(index < completed          ? MerchantMilestoneState::COMPLETED
                                   : index < completed + open ? MerchantMilestoneState::ACTIVE
                                                              : MerchantMilestoneState::DELETED);
  }
  _textRemaining->SetNumber(static_cast<int64_t>(open));
}

void ModalMerchant::DidPushEnter() {
  // Searches from the last cell back, so only the furthest reward is opened on entry. The
  // decrement sits in the test because the index is unsigned; an empty bar skips the loop.
  for (size_t index = _milestoneItems.size(); index-- > 0;) {
    if (!_milestoneItems[index].IsContainRewards()) continue;
    _milestoneItems[index].OnClickShowRewards();
    break;
  }
  GameModal::DidPushEnter();
}

Task<> ModalMerchant::UpdateAtFixedInterval() {
  if (const int64_t left = CountDownTo(_endTime)) {
    _textTime->SetText(TimeManager::GetTimeForDisplay(left));
    co_return;
  }
  // Unregistering comes before the awaits, so that a later tick can't start the closing again
  // while a question is being dismissed.
  TimeUpdateService::Unregister(*this);
  Singleton::Of<MerchantService>().Refresh(_merchantType);
  if (Modal* question = QuestionAbove()) co_await UiExtension::OnClickBackOrClose(*question);
  co_await Close();
}

}  // namespace Game::Scripts::UI
