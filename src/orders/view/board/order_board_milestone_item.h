// A gift on the order board's milestone bar.
#pragma once

#include <functional>
#include "gamedata/tables/order_tables.h"
#include "kernel/base/time/time_update_service.h"
#include "orders/domain/state/player_order_board.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {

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
