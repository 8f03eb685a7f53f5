// The day's boost-up as the player sees it: a badge with the time left on the main screen, and the modal behind it.
#pragma once

#include "gamedata/tables/building_tables.h"
#include "kernel/base/time/time_update_service.h"
#include "ui/modals/game_modal.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

// The running boost-up's countdown, and its picture among those of the three kinds.
// Binds the label "time", and "kinds" with a picture for each in the order of their types.
class BoostUpClock {
 public:
  void Bind(Binder& bind);
  // Shows the running boost-up and gives its row, or null without one.
  const Csv::BoostUpData::Entry* Start();
  // Returns whether any time is left.
  bool UpdateTextTime();

 private:
  std::vector<Ref<Node>> _kinds;
  Ref<Label> _textTimer;
  DateTime _startTime;
  int _durationTime = 0;
};

}  // namespace Game::Scripts::UI
