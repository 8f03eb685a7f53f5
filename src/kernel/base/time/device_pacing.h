// Periodic work paced by the device's own clock, which the correction to the server's time does not move: a wait
// begun just before a correction back would otherwise last as long as the correction.
#pragma once

#include "engine/time/clocks.h"
#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

// Whether `interval` has passed on the device's clock since `last`; when it has, `last` becomes now. A clock set back
// starts the wait again rather than holding the work back until it has caught up.
inline bool IsDeviceIntervalOver(DateTime& last, TimeSpan interval) {
  const DateTime now = WallClock::Now();
  if (now < last) last = now;
  if (now - last < interval) return false;
  last = now;
  return true;
}

// Whether `interval` has passed on the device's clock since `since`, for a wait whose start the caller keeps. A clock
// set back to before `since` counts as passed, or the wait would last until it had caught up.
inline bool HasDeviceIntervalPassed(DateTime since, TimeSpan interval) {
  const DateTime now = WallClock::Now();
  return now < since || now - since >= interval;
}

}  // namespace Com::Orvan::Vode
