// What is earned on an island is not lost to a full storage: the overflow is laid nearby in baskets.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode {

struct ResourceBasket;

struct ItemSplit {
  // The overflow, for SplitToBasket.
  std::vector<Resource> SplitItems;
  // What the caller grants now.
  std::vector<Resource> RewardItems;
};

struct BasketTopUp {
  Shared<ResourceBasket> Basket;
  std::vector<Resource> Added;
};

struct BasketSplit {
  std::vector<Shared<ResourceBasket>> NewBaskets;
  std::vector<BasketTopUp> OldBaskets;
};

class ItemSplitService {
 public:
  // Earlier entries overflow first.
  ItemSplit SplitToItem(const std::vector<Resource>& rewards) const;
  // Tops up the baskets near `position` on the loaded island, then lays new ones. The caller asks for the save.
  BasketSplit SplitToBasket(const std::vector<Resource>& rewards, Cell position);
};

}  // namespace Com::Orvan::Vode
