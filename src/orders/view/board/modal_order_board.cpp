/*
 * Shows the board's day and follows the results of requests while it is open. A delivery sends its
 * rewards flying and redraws its card at once, while the shown points, the bar and any milestone
 * gift wait until a point item lands. _milestoneRewards holds the gifts in between, and whoever
 * shows them empties it: OnFlyingItemReach, or DidPopExit if the modal goes first. A timer closes
 * the modal when the day ends.
 */
#include "orders/view/board/modal_order_board.h"

#include "engine/navigation/modal_container.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "orders/domain/board/messages.h"
#include "orders/view/board/order_board_order_item.h"
#include "orders/view/board/order_board_requirement_layout.h"
#include "orders/view/countdown.h"
#include "orders/view/timed_close.h"
#include "ui/signals.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "ui/view_utils.h"

namespace Game::Scripts::UI {

using namespace OrderBoard;

namespace {

constexpr float SliderSeconds = 1;

const PlayerOrderBoard& Board() { return Player::DailyReward().PlayerOrderBoard; }

int64_t Points() { return PlayerResourceUtils::GetResourceNumber(ResourceType::MONEY, MoneyType::ORDER_BOARD_POINT); }

auto Milestones() { return VodeLoader::GetCsv<Csv::OrderBoardMilestoneData>().GetMilestones(); }

// The gift that points still on their way would have opened. What the player asked for as the board closed waits until
// the gift has gone, so that it neither opens under the gift nor moves the camera behind it.
Task<> ShowGiftThen(std::vector<Resource> rewards, Callback action) {
  // The parameters are taken by value because this runs on after the caller has returned and the
  // board has gone.
  co_await UiExtension::OpenModalReward(std::move(rewards));
  if (!action) co_return;
  // Opening has been awaited, so the gift is the top modal here. The Ref turns empty when the gift
  // is gone, which ends the wait below.
  const Ref<Modal> gift = UiManager::Instance().Modals().Top();
  co_await WaitUntil([gift] { return !gift; });
  action();
}

}  // namespace

void ModalOrderBoard::Bind(Binder& bind) {
  bind(_notify, "all_done");
  bind(_rectOrders, "orders");
  bind(_rectMilestoneRewards, "milestones");
  bind(_targetFlyingItem, "points");
  bind(_textPoint, "points/amount");
  bind(_textTimer, "day/time");
  bind(_slider, "progress");
  bind(_requirementLayout, "requirements");
}

void ModalOrderBoard::Initialize(const Arguments&) {
  _hidesPlayerInfo = true;
  // The midnight after the day start: a day begun on Monday at 15:00 ends on Tuesday at 00:00.
  _endTime = DateOf(Board().GetDayStart()) + std::chrono::days(1);
  // Set before the label and the slider, as GetSliderValue works from this field.
  _currentPoint = Points();
  _textPoint->SetNumber(_currentPoint);
  _textTimer->SetText(TimeManager::GetTimeForDisplay(CountDownTo(_endTime)));
  _slider->SetFill(GetSliderValue());
  for (const int orderId : Board().Orders.Keys()) ShowOrder(_orderItems.Add(*_rectOrders), orderId);
  for (const auto& milestone : Milestones()) _milestoneItems.Add(*_rectMilestoneRewards).Initialize(Board(), milestone);
  // Needs the cards, since it looks for the first selectable one among them.
  SelectFirst();
  Subscribe();
  TimeUpdateService::Register(*this);
}

void ModalOrderBoard::OnDelivered(const auto& result) {
  if (!result.IsSuccess()) return;
  if (const auto* card = GetOrderItem(result.OrderId)) {
    VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {result.OrderRewards, card->GetNode().Position(),
                                                             FlyingItemData::Direct, _targetFlyingItem});
  }
  // Appended, as a second delivery may come before the first one's points have landed.
  _milestoneRewards.insert(_milestoneRewards.end(), result.MilestoneRewards.begin(), result.MilestoneRewards.end());
  OnOrderChanged(result.OrderId);
}

void ModalOrderBoard::Subscribe() {
  const auto onDelivered = [this](const auto& result) { OnDelivered(result); };
  // A new order after a wait or a speed-up only redraws its slot; it brings no rewards.
  const auto onReplaced = [this](const auto& result) {
    if (result.IsSuccess()) OnOrderChanged(result.OrderId);
  };
  _subscriptions.On(Signals::FlyingItemReached, this, &ModalOrderBoard::OnFlyingItemReach);
  _subscriptions.On<OrderBoardSendOutbound>(onDelivered);
  _subscriptions.On<OrderBoardQuickSendOutbound>(onDelivered);
  _subscriptions.On<OrderBoardSpeedUpOutbound>(onReplaced);
  _subscriptions.On<OrderBoardDeleteFinishOutbound>(onReplaced);
}

void ModalOrderBoard::ShowOrder(OrderBoardOrderItem& card, int orderId) {
  // Used for the first showing and for each later change of the slot. The callback keeps the id
  // and not the order, so a click looks up whatever order the slot holds by then.
  card.Initialize(Board().GetOrder(orderId), [this, orderId] { OnSelect(orderId); });
}

void ModalOrderBoard::OnSelect(int orderId) {
  _currentSelecting = orderId;
  for (const auto& card : _orderItems) card->SetActiveHighlight(card->Id() == orderId);
  // With no order to select, the highlights have been switched off above and the requirements are
  // emptied.
  if (orderId == NoOrder) return _requirementLayout->ClearRequirements();
  _requirementLayout->ShowRequirements(Board().GetOrder(orderId));
}

void ModalOrderBoard::SelectFirst() {
  // An order waiting after a deletion can still be selected; only completed ones are passed over.
  const auto first = std::ranges::find_if(_orderItems, [](const auto& card) { return card->IsSelectable(); });
  OnSelect(first == _orderItems.end() ? NoOrder : (*first)->Id());
  _notify->SetActive(Board().IsCompletedAll());
}

void ModalOrderBoard::OnOrderChanged(int orderId) {
  auto* card = GetOrderItem(orderId);
  if (!card) return;
  ShowOrder(*card, orderId);
  // The selection moves only if it was on this slot. After a delivery the card is completed, so
  // the first open one is taken; after a replacement the same slot is selected again to show its
  // new requirements.
  if (orderId != _currentSelecting) return;
  if (card->IsSelectable()) {
    OnSelect(orderId);
  } else {
    SelectFirst();
  }
}

void ModalOrderBoard::OnFlyingItemReach(const Resource& resource) {
  // The signal comes for other flying items too. The balance is already raised when an item lands,
  // so the first one moves the display, say from 40 to 60, and later ones of that delivery find
  // both equal and stop here.
  if (!resource.IsMoney(MoneyType::ORDER_BOARD_POINT) || Points() == _currentPoint) return;
  _currentPoint = Points();
  _textPoint->SetNumber(_currentPoint);
  // Stops a tween still running from an earlier landing, so that two do not drive the slider at
  // once.
  _tweener.Kill();
  _tweener = Tween::Fill(*_slider, GetSliderValue(), SliderSeconds);

  if (_milestoneRewards.empty()) return;
  for (const auto& milestone : _milestoneItems) milestone->OnClaimed(Board());
  // The exchange empties the list, so DidPopExit does not show the same gift again.
  UiExtension::OpenModalReward(std::exchange(_milestoneRewards, {}), /*disableBlurOnClose=*/false,
                               /*disablePlayerInfoOnClose=*/true);
}

float ModalOrderBoard::GetSliderValue() const {
  std::vector<int> targets;
  for (const auto& milestone : Milestones()) targets.push_back(milestone.targetPoint);
  // Follows the points on display and not the balance, which may be ahead while items are in the
  // air.
  return UIUtils::GetValueMilestoneSlider(static_cast<int>(_currentPoint), targets);
}

OrderBoardOrderItem* ModalOrderBoard::GetOrderItem(int orderId) const {
  const auto card = std::ranges::find(_orderItems, orderId, [](const auto& item) { return item->Id(); });
  return card == _orderItems.end() ? nullptr : card->Get();
}

Task<> ModalOrderBoard::CloseThenLeadOn(Callback action) {
  // Stored before the pop, because DidPopExit may take it during the closing and run it after the
  // gift. With no gift waiting it is still here afterwards and runs below.
  _afterClose = std::move(action);
  co_await Container().Pop(*this);
  // Unless a gift has taken it over.
  if (Callback left = std::exchange(_afterClose, {})) left();
}

void ModalOrderBoard::DidPopExit() {
  if (_milestoneRewards.empty()) return;
  // Both fields are emptied into the task, which is not awaited. If the modal was closed without
  // an action, the task ends once the gift is open.
  ShowGiftThen(std::exchange(_milestoneRewards, {}), std::exchange(_afterClose, {})).Forget();
}

Task<> ModalOrderBoard::UpdateAtFixedInterval() {
  const int64_t left = CountDownTo(_endTime);
  _textTimer->SetText(TimeManager::GetTimeForDisplay(left));
  // At zero the board has to go, but a question lying above it is closed first and the board
  // follows on a later tick.
  if (left > 0) return {};
  // The next day deals new orders into the same slots. Each tick tries again, since a modal does not close while
  // another comes or goes.
  if (Modal* question = QuestionAbove()) return UiExtension::OnClickBackOrClose(*question);
  OnClickClose();
  return {};
}

}  // namespace Game::Scripts::UI
