// Delivering an order with too little in stock: what is held is given, and the rest is bought.
#pragma once

#include <vector>

#include "gamedata/resource.h"

namespace Com::Orvan::Vode::QuickDelivery {

// For each item as many as the player holds of it, then the price of the shortfall if the item has a price.
std::vector<Resource> GetCosts(const std::vector<Resource>& items);

struct Price {
  int64_t Full = 0;
  int64_t Discounted = 0;
};

// The gems among those costs.
Price GetPrice(const std::vector<Resource>& items);

}  // namespace Com::Orvan::Vode::QuickDelivery
