/*
 * Extends the reward bubble with a second row by overriding the steps that the base runs while it
 * opens. The optional selection list decides whether that row is filled and how tall the frame is.
 */
#include "ui/overlays/event_milestone_reward_view.h"

#include "ui/view.h"

namespace Game::Scripts {

constexpr float MilestoneRewardWidth = 110, MilestoneRowHeight = 150;

void EventMilestoneRewardView::Bind(Binder& bind) {
  ResourceInfoFrame::Bind(bind);
  bind(_anchorSelectionReward, "selection");
  bind(_textSelection, "selection_title");
}

void EventMilestoneRewardView::TriggerPanel(Node& target, std::vector<Resource> instantReward,
                                            std::optional<std::vector<Resource>> selectionReward) {
  // Stored before the base call, which reads it through CalculatePopupSize and ShowChildReward.
  _selectionRewards = std::move(selectionReward);
  ResourceInfoFrame::TriggerPanel(target, std::move(instantReward), false).Forget();
}

void EventMilestoneRewardView::ShowChildReward() {
  _textSelection->SetActive(_selectionRewards && !_selectionRewards->empty());
  if (_selectionRewards) ShowListItemWithAnchor(*_anchorSelectionReward, *_selectionRewards);
}

// Up to 2 rewards make 220, which MIN_SIZE_X lifts to 266; 3 make 330. A selection doubles the
// height from 150 to 300.
void EventMilestoneRewardView::CalculatePopupSize(int count) {
  count = std::max(count, 2);
  GetRect().SetSize(
      {std::max(count * MilestoneRewardWidth, MIN_SIZE_X), MilestoneRowHeight * (_selectionRewards ? 2 : 1)});
}

}  // namespace Game::Scripts
