// The request to eat what has been laid on the dining table, and its result.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::Item {

struct FoodEatInbound : IVodeInbound {
  // One entry for each unit of food.
  std::vector<int> ItemTypes;
  // The player watched the advert and claims its bonus.
  bool IsViewAds = false;
};
struct FoodEatOutbound : Outbound<FoodEatOutbound> {
  // What each unit gave, then the advert bonus.
  std::vector<Resource> Rewards;
};

}  // namespace Com::Orvan::Vode::Item
