// The room that items need, and whether the player has it: storage slots, and the dining table's slots for foods.
#pragma once

#include <vector>

#include "gamedata/item_ids.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode {

namespace ItemUtils {

// The storage slots needed; a food needs none.
int64_t GetNumberItem(const Resource& resource);
int64_t GetNumberItem(const std::vector<Resource>& resources);
int64_t GetNumberFood(const std::vector<Resource>& resources);

}  // namespace ItemUtils

namespace ItemEnergyValueUtils {

float GetEnergyValue(int itemType, int itemNumber);

}

// Both return a LogicCode. Reaching a limit exactly is allowed, and so is adding nothing beyond it.
class ItemResourceService {
 public:
  int ValidateNumberItemAdd(int64_t numberAdd) const;
  int ValidateNumberFoodAdd(int64_t numberAdd) const;
};

}  // namespace Com::Orvan::Vode
