// Buying missing items with gems, and exchanging items for money.
#pragma once

#include <functional>

#include "kernel/domain/messages.h"

namespace Com::Orvan::Vode::Item {

class ItemBuyService {
 public:
  ItemBuyOutbound Buy(const ItemBuyInbound& request);
  // One gem cost for each entry, after the day's discount. Every entry must have a price.
  std::vector<Resource> CalculateCost(const std::vector<Resource>& buyResources) const;
  // The day's discount on the price of one entry; without one the full price is asked.
  void UseDiscount(std::function<Resource(const Resource& price)> discount) { _discount = std::move(discount); }

 private:
  std::function<Resource(const Resource&)> _discount;
};

class ItemExchangeService {
 public:
  ItemExchangeOutbound Exchange(const ItemExchangeInbound& request);
};

}  // namespace Com::Orvan::Vode::Item
