// Paying for a dynamite, from the shop or where it lies on the island, and setting it off.
#pragma once

#include "obstacles/domain/messages.h"

namespace Com::Orvan::Vode::Item {

class DynamiteBuyService {
 public:
  // Takes the day's free one if there is one, else one from storage, else the price.
  DynamiteShopBuyOutbound BuyDynamiteInShop(const DynamiteShopBuyInbound& request);
  DynamiteMapBuyOutbound BuyDynamiteInInMap(const DynamiteMapBuyInbound& request);
};

}  // namespace Com::Orvan::Vode::Item
