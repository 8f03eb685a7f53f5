// What the running boost-up does to prices and ranking points. A price is shown and charged through the same call.
#pragma once

#include "gamedata/resource.h"
#include "gamedata/sources.h"

namespace Com::Orvan::Vode::BoostUp::BoostUpUtils {

Resource GetCost(const Resource& cost, SpendSource spendSource);
// The BoostUpType that can discount this cost.
int GetBoostUpType(const Resource& cost);
bool IsDiscountableSpendSource(const Resource& cost, SpendSource spendSource);
float GetBoostUpRankingFactor();

}  // namespace Com::Orvan::Vode::BoostUp::BoostUpUtils

namespace Com::Orvan::Vode {

namespace BoostUpUtils = BoostUp::BoostUpUtils;

}
