// The gem price of skipping a wait, as the speed-up buttons of slots, fields and animals show it.
#pragma once

#include "gamedata/sources.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

struct SpeedUpPrice {
  // For a wait of `seconds` from `startTime`.
  SpeedUpPrice(DateTime startTime, int seconds, SpendSource source);

  // After and before the day's discount.
  int64_t Price, OriginPrice;
};

}  // namespace Game::Scripts
