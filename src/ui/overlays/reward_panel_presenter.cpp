/*
 * Listens for the show and close signals while enabled, and passes them to a single frame that it
 * creates at the first request.
 */
#include "ui/overlays/reward_panel_presenter.h"

#include "ui/overlays/resource_info_frame.h"
#include "ui/view.h"

namespace Game::Scripts {

void RewardPanelPresenter::OnEnable() {
  _subscriptions.On(Signals::ShowRewardPanel, this, &RewardPanelPresenter::ShowResourceInfoFrame);
  _subscriptions.On(Signals::CloseRewardPanel, this, &RewardPanelPresenter::CloseResourceInfoFrame);
}

void RewardPanelPresenter::ShowResourceInfoFrame(const RewardPanelRequest& request) {
  // The frame moves under its gift and is destroyed with it, so its presence is checked at each
  // request.
  if (!_frame) _frame = Templates::Instantiate<ResourceInfoFrame>("reward_panel", GetNode());
  _frame->TriggerPanel(request.Target, request.Rewards, request.IsDown).Forget();
}

void RewardPanelPresenter::CloseResourceInfoFrame() {
  if (_frame && _frame->IsShowing()) _frame->DisablePanel().Forget();
}

}  // namespace Game::Scripts
