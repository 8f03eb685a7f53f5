// Eating food for energy.
#pragma once

#include "production/domain/dining/messages.h"

namespace Com::Orvan::Vode::Item {

class FoodService {
 public:
  // The energy limit is tested once, before eating: a meal begun below it is eaten whole.
  FoodEatOutbound Eat(const FoodEatInbound& request);
};

}  // namespace Com::Orvan::Vode::Item
