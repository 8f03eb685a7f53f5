/*
 * Keeps one order's card in step with its state: rewards while it is DOING, a ticking timer while
 * it is DELETING, and the delivered mark once it is COMPLETED. Initialize takes a share of the
 * order, wires the tap and the signals, and draws through SetupUI, which runs again after a
 * successful deletion of the same order. OnDisable ends the tick and the subscriptions, so a card
 * needs Initialize before it follows changes again.
 */
#include "orders/view/board/order_board_order_item.h"

#include "kernel/domain/resources/player_resource_utils.h"
#include "orders/domain/board/messages.h"
#include "orders/view/countdown.h"
#include "ui/modals/game_modal.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::UI {

using namespace OrderBoard;

void OrderBoardOrderItem::Bind(Binder& bind) {
  bind(_highlight, "highlight");
  bind(_iconWaiting, "waiting");
  bind(_iconComplete, "ready");
  bind(_iconDelivered, "delivered");
  bind(_rectRewards, "rewards");
  bind(_buttonSelect, "button_select");
  bind(_textTimer, "time");
}

void OrderBoardOrderItem::Initialize(Shared<PlayerOrderBoardOrder> order, std::function<void()> onSelect) {
  _playerOrder = std::move(order);
  UiExtension::RemoveAllListeners(_buttonSelect);
  AddListener(_buttonSelect, this, std::move(onSelect));
  // A card may be initialized again; without this, each round would add one more set of handlers.
  _subscriptions.Clear();
  _subscriptions.On<OrderBoardDeleteOutbound>([this](const OrderBoardDeleteOutbound& result) {
    if (result.IsSuccess() && result.OrderId == Id()) SetupUI();
  });
  _subscriptions.On(Signals::DataItemUpdated, this, &OrderBoardOrderItem::SetupIconComplete);
  SetupUI();
}

void OrderBoardOrderItem::OnDisable() {
  TimeUpdateService::Unregister(*this);
  _subscriptions.Clear();
}

void OrderBoardOrderItem::SetupUI() {
  const OrderBoardOrderState state = _playerOrder->State;
  _buttonSelect->SetActive(IsSelectable());
  _iconDelivered->SetActive(!IsSelectable());
  _iconWaiting->SetActive(state == OrderBoardOrderState::DELETING);
  SetupIconComplete();

  _rewardItems.Clear();
  // Dropped first in each redraw, so that a card leaving DELETING stops ticking; the branch below
  // registers it again if needed.
  TimeUpdateService::Unregister(*this);
  if (state == OrderBoardOrderState::DOING) {
    for (const Resource& reward : _playerOrder->GetRewards()) _rewardItems.Add(*_rectRewards).Set(reward);
  } else if (state == OrderBoardOrderState::DELETING) {
    _textTimer->SetText(TimeManager::GetTimeForDisplay(CountDownTo(_playerOrder->GetEndDeletionTime())));
    TimeUpdateService::Register(*this);
  }
}

Task<> OrderBoardOrderItem::UpdateAtFixedInterval() {
  const int64_t left = CountDownTo(_playerOrder->GetEndDeletionTime());
  _textTimer->SetText(TimeManager::GetTimeForDisplay(left));
  if (left == 0) {
    // Leaving the tick before publishing keeps the request from going out again at the next
    // interval.
    TimeUpdateService::Unregister(*this);
    VodeMessenger::PublishInbound(OrderBoardDeleteFinishInbound{.OrderId = Id()});
  }
  return {};
}

}  // namespace Game::Scripts::UI
