// The bubble of a milestone's rewards, with those to choose from beside those given.
#pragma once

#include <optional>
#include <vector>
#include "ui/overlays/resource_info_frame.h"

namespace Game::Scripts {

// With a second row, of rewards to choose from. Its template is "event_milestone_reward_panel".
class EventMilestoneRewardView : public ResourceInfoFrame {
 public:
  void TriggerPanel(Node& target, std::vector<Resource> instantReward,
                    std::optional<std::vector<Resource>> selectionReward);

 private:
  void Bind(Binder& bind) override;
  void ShowChildReward() override;
  void CalculatePopupSize(int count) override;

  Ref<Node> _anchorSelectionReward, _textSelection;
  std::optional<std::vector<Resource>> _selectionRewards;
};

}  // namespace Game::Scripts
