// Counts down to the midnight after its creation, and from then on keeps asking the modal to close.
#pragma once

#include "events/domain/messages.h"
#include "events/view/milestone_widgets.h"
#include "kernel/base/time/time_update_service.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class CheckInTimeView : public Widget, public IUpdateTime {
 public:
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  // Returns the seconds shown.
  int64_t ShowTime();

  Ref<Label> _textCountDownTime;
  DateTime _midnight;
};

}  // namespace Game::Scripts::UI
