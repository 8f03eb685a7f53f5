// One day's tile of the daily check-in, with its reward, and its button while it can be claimed.
#pragma once

#include "events/domain/messages.h"
#include "events/view/check_in/item_check_in_gift.h"
#include "events/view/milestone_widgets.h"
#include "kernel/base/time/time_update_service.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class ItemCheckInDay : public Widget {
 public:
  void SetData(int dayInWeek, bool canClaim, bool hasClaimed, const Resource& reward);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ShowUI();
  void OnClickClaim();

  Ref<Button> _buttonClaim;
  Ref<ResourceView> _rewardView;
  Ref<Label> _textDay;
  Ref<Node> _gameObjectGlow, _gameObjectPanelLock, _iconTick;
  Resource _reward;
  bool _canClaim = false;
  bool _hasClaimed = false;
};

}  // namespace Game::Scripts::UI
