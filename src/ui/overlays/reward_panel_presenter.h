// Opens the bubble of a gift's rewards when a view asks for it.
#pragma once

#include "ui/signals.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class ResourceInfoFrame;

// Answers the signals ShowRewardPanel and CloseRewardPanel with the one frame that all views share.
class RewardPanelPresenter : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }
  void ShowResourceInfoFrame(const RewardPanelRequest& request);
  void CloseResourceInfoFrame();

  Ref<ResourceInfoFrame> _frame;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts
