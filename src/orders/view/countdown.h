// What the timers of orders and visits show.
#pragma once

#include "kernel/base/time/time_manager.h"

namespace Game::Scripts {

// Whole seconds, one fewer than are left: it reads 0 through the last second or two.
inline int64_t CountDownTo(DateTime endTime) {
  const DateTime now = TimeManager::Time();
  return TimeManager::GetCountDownTime(now, TruncateToInt(TotalSeconds(endTime - now)));
}

}  // namespace Game::Scripts
