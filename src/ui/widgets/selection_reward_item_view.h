// A reward that the player may pick among others.
#pragma once

#include <functional>
#include "ui/widgets/reward_item_view.h"

namespace Game::Scripts {

// Adds a selection mark and a callback to the tappable reward; a tap toasts the name first, then
// runs the callback. The mark changes only through EnableMarkSelect.
class SelectionRewardItemView : public RewardItemView {
 public:
  static constexpr char Address[] = "selection_reward_item_view";

  void EnableMarkSelect(bool isSelected) { _markSelect->SetActive(isSelected); }
  // Replaces the previous callback; an empty one leaves just the toast.
  void SetCallbackSelect(std::function<void()> onSelect) { _onSelect = std::move(onSelect); }
  void OnClick() override;

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _markSelect;
  std::function<void()> _onSelect;
};

}  // namespace Game::Scripts
