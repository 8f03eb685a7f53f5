// The order board's panel for the selected order: what it asks for and the buttons to send or discard it, or the wait
// for its replacement.
#pragma once

#include "orders/view/board/order_board_requirement_item.h"

namespace Game::Scripts::UI {

class OrderBoardRequirementLayout : public Widget, public IUpdateTime {
 public:
  void ShowRequirements(Shared<OrderBoard::PlayerOrderBoardOrder> order);
  void ClearRequirements();

  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override;
  void ShowOpenOrder();
  void OnClickSend();
  void OnClickDelete();
  void OnClickSpeedUp();
  int64_t GetOriginSpeedUpCost() const;
  int64_t GetSpeedUpCost() const;

  Shared<OrderBoard::PlayerOrderBoardOrder> _playerOrder;
  Ref<Node> _rectRow1, _rectRow2, _open, _iconWaiting, _iconPrice, _textSend;
  Ref<Button> _buttonSend, _buttonDelete, _buttonSpeedUp;
  Ref<BoostUpIcon> _boostUpIcon;
  Ref<Label> _textTimer, _textPrice, _textSpeedUp;
  PooledViews<OrderBoardRequirementItem> _requirementItems{OrderBoardRequirementItem::Address};
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
