// The day's order board: the cards, the selected order, and the points on their way along the milestone bar.
#pragma once

#include "engine/tween/tween.h"
#include "orders/view/board/order_board_milestone_item.h"
#include "orders/view/board/order_board_order_item.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class OrderBoardRequirementLayout;

class ModalOrderBoard : public GameModal, public IUpdateTime {
 public:
  void Initialize(const Arguments& args) override;
  // Closes the board and then runs `action`, once a milestone's gift that had still to be shown has been seen.
  Task<> CloseThenLeadOn(Callback action);
  Task<> UpdateAtFixedInterval() override;

 private:
  static constexpr int NoOrder = -1;

  void Bind(Binder& bind) override;
  void OnDisable() override { TimeUpdateService::Unregister(*this); }
  // A milestone's rewards whose points are still in the air are shown once the modal has gone, however it closed.
  void DidPopExit() override;
  void Subscribe();
  void ShowOrder(OrderBoardOrderItem& card, int orderId);
  void OnSelect(int orderId);
  void SelectFirst();
  void OnDelivered(const auto& result);
  void OnOrderChanged(int orderId);
  void OnFlyingItemReach(const Resource& resource);
  float GetSliderValue() const;
  OrderBoardOrderItem* GetOrderItem(int orderId) const;

  Ref<Node> _notify, _rectOrders, _rectMilestoneRewards, _targetFlyingItem;
  Ref<Label> _textTimer, _textPoint;
  Ref<Slider> _slider;
  Ref<OrderBoardRequirementLayout> _requirementLayout;
  PooledViews<OrderBoardOrderItem> _orderItems{OrderBoardOrderItem::Address};
  PooledViews<OrderBoardMilestoneItem> _milestoneItems{OrderBoardMilestoneItem::Address};

  // Granted, and not yet shown.
  std::vector<Resource> _milestoneRewards;
  // What the player asked for as the board closed, run once it has gone.
  Callback _afterClose;
  DateTime _endTime;
  int64_t _currentPoint = 0;
  int _currentSelecting = NoOrder;
  Tween _tweener;
};

}  // namespace Game::Scripts::UI
