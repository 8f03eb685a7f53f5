// A gift on the check-in's bar, opened by enough days claimed in the week.
#pragma once

#include "events/domain/messages.h"
#include "events/view/gift_view.h"
#include "kernel/base/time/time_update_service.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class ItemCheckInGift : public Widget {
 public:
  void SetData(int milestone, int claimedDays, std::vector<Resource> rewards);
  bool IsReachMilestone(int claimedDays) const { return claimedDays == _targetMilestone; }
  void OnClaimReward(const std::vector<Resource>& rewards);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void SetupUI();
  void OnClickShowReward();

  Ref<Button> _buttonShowReward;
  Ref<GiftView> _gift;
  Ref<Label> _textMilestone;
  std::vector<Resource> _resources;
  int _targetMilestone = 0;
  bool _hasClaimed = false;
};

}  // namespace Game::Scripts::UI
