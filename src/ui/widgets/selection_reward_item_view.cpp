#include "ui/widgets/selection_reward_item_view.h"

#include "ui/view.h"

namespace Game::Scripts {

void SelectionRewardItemView::Bind(Binder& bind) {
  RewardItemView::Bind(bind);
  bind(_markSelect, "mark");
}

void SelectionRewardItemView::OnClick() {
  RewardItemView::OnClick();
  // A copy, because the action may set another.
  if (const auto onSelect = _onSelect) onSelect();
}

}  // namespace Game::Scripts
