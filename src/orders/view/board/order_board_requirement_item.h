// One thing that an order asks for, and how much of it is held.
#pragma once

#include <functional>
#include "gamedata/tables/order_tables.h"
#include "kernel/base/time/time_update_service.h"
#include "orders/domain/state/player_order_board.h"
#include "ui/widgets/pooled_views.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::UI {

class OrderBoardRequirementItem : public ResourceView {
 public:
  static constexpr char Address[] = "order_board_requirement_item";

  void Initialize(const Resource& requirement);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _textName;
  Ref<Button> _buttonFind;
};

}  // namespace Game::Scripts::UI
