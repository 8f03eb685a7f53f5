// The price of ending a wait now, which depends only on the time that is left.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "kernel/domain/resources/sources.h"

namespace Com::Orvan::Vode::SpeedUpCost {

// For a wait of `seconds` from `startTime`: the table's price, and what is charged after the day's discount.
Resource GetOriginCost(DateTime startTime, int seconds);
Resource GetBoostUpCost(DateTime startTime, int seconds, SpendSource source);

}  // namespace Com::Orvan::Vode::SpeedUpCost
