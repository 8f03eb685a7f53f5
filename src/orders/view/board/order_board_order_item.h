// An order's card on the order board.
#pragma once

#include <functional>
#include "gamedata/tables/order_tables.h"
#include "kernel/base/time/time_update_service.h"
#include "orders/domain/board/order_board_utils.h"
#include "ui/widgets/pooled_views.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::UI {

// Shows an order that can be picked on the board, and ticks while a deleted one waits for its
// replacement. It holds a share of the order and reads the state afresh at each call, so Id,
// IsSelectable and SetupIconComplete need Initialize to have run.
class OrderBoardOrderItem : public Widget, public IUpdateTime {
 public:
  static constexpr char Address[] = "order_board_order_item";

  void Initialize(Shared<OrderBoard::PlayerOrderBoardOrder> order, std::function<void()> onSelect);
  int Id() const { return _playerOrder->Id; }
  // A DELETING order still counts as selectable, so its wait can be looked at; COMPLETED is the
  // one state that doesn't.
  bool IsSelectable() const { return _playerOrder->State != OrderBoard::OrderBoardOrderState::COMPLETED; }
  void SetActiveHighlight(bool isSelected) { _highlight->SetActive(isSelected); }

  // Asks for the next order when the wait after a deletion is over.
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void SetupUI();
  void SetupIconComplete() {
    _iconComplete->SetActive(Vode::OrderBoard::OrderBoardUtils::IsCanSendOrder(*_playerOrder));
  }

  Shared<OrderBoard::PlayerOrderBoardOrder> _playerOrder;
  Ref<Node> _highlight, _iconWaiting, _iconComplete, _rectRewards, _iconDelivered;
  Ref<Button> _buttonSelect;
  Ref<Label> _textTimer;
  PooledViews<ResourceView> _rewardItems{"order_board_reward_item"};
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
