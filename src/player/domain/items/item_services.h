// Buying missing items with gems, exchanging items, and buying a pack that is laid on the island as a basket.
#pragma once

#include "player/domain/messages.h"

namespace Com::Orvan::Vode::Item {

class ItemBuyService {
 public:
  ItemBuyOutbound Buy(const ItemBuyInbound& request);
  // One gem cost for each entry, after the day's discount. Every entry must have a price.
  std::vector<Resource> CalculateCost(const std::vector<Resource>& buyResources) const;
};

class ItemExchangeService {
 public:
  ItemExchangeOutbound Exchange(const ItemExchangeInbound& request);
};

class ItemPackBuyService {
 public:
  ItemPackBuyOutbound Buy(const ItemPackBuyInbound& request);
};

}  // namespace Com::Orvan::Vode::Item
