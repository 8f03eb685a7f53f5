// What the storage lists under each of its categories, and in which order.
#pragma once

#include <vector>

#include "gamedata/resource.h"

namespace Com::Orvan::Vode {

struct MoneyExchangeItemViewData {
  bool IsEnoughLevel() const;
  // How many the player has now.
  int64_t Number() const;
  Resource CreateResource() const { return Resource::Item(itemType, Number()); }

  int itemType = 0;
  // The level that unlocks it.
  int requirement = 0;
  bool canExchange = false;
  // For one unit.
  int64_t reward = 0;
};

// Every item of an ItemType but the foods; of the event items, only those of the open event. What the player has comes
// first, then what they could have, then what is locked, by its level.
std::vector<MoneyExchangeItemViewData> GetStorageRows(int category);

}  // namespace Com::Orvan::Vode
