// The cells of the order board: an order's card, one thing that an order asks for, and a gift on the milestone bar.
#pragma once

#include <functional>

#include "gamedata/tables/order_tables.h"
#include "orders/domain/state/player_order_board.h"
#include "player/domain/time/time_update_service.h"
#include "ui/widgets/pooled_views.h"
#include "ui/widgets/reward_views.h"

namespace Game::Scripts::UI {

class OrderBoardOrderItem : public Widget, public IUpdateTime {
 public:
  static constexpr char Address[] = "order_board_order_item";

  void Initialize(Shared<OrderBoard::PlayerOrderBoardOrder> order, std::function<void()> onSelect);
  int Id() const { return _playerOrder->Id; }
  bool IsSelectable() const { return _playerOrder->State != OrderBoard::OrderBoardOrderState::COMPLETED; }
  void SetActiveHighlight(bool isSelected) { _highlight->SetActive(isSelected); }

  // Asks for the next order when the wait after a deletion is over.
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void SetupUI();
  void SetupIconComplete() { _iconComplete->SetActive(_playerOrder->IsCanSendOrder()); }

  Shared<OrderBoard::PlayerOrderBoardOrder> _playerOrder;
  Ref<Node> _highlight, _iconWaiting, _iconComplete, _rectRewards, _iconDelivered;
  Ref<Button> _buttonSelect;
  Ref<Label> _textTimer;
  PooledViews<ResourceView> _rewardItems{"order_board_reward_item"};
  SubscriptionBag _subscriptions;
};

class OrderBoardRequirementItem : public ResourceView {
 public:
  static constexpr char Address[] = "order_board_requirement_item";

  void Initialize(const Resource& requirement);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _textName;
  Ref<Button> _buttonFind;
};

class OrderBoardMilestoneItem : public Widget {
 public:
  static constexpr char Address[] = "order_board_milestone_item";

  void Initialize(const OrderBoard::PlayerOrderBoard& board, const Csv::OrderBoardMilestoneData::Entry& data);
  // Shows the gift opened if it has been paid.
  void OnClaimed(const OrderBoard::PlayerOrderBoard& board);

 private:
  void Bind(Binder& bind) override;

  int _milestoneId = 0;
  std::vector<Ref<Node>> _iconGifts;
  Ref<Node> _iconOpened;
  Ref<Rect> _gifts;
  Ref<Label> _textTarget;
  Ref<Button> _buttonSelect;
};

}  // namespace Game::Scripts::UI
