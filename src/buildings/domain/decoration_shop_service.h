// Getting a decoration from the shop. Every copy goes into storage first and is placed from there.
#pragma once

#include "buildings/domain/messages.h"

namespace Com::Orvan::Vode::Building {

class DecorationShopService {
 public:
  DecorationBuyOutbound BuyDecoration(const DecorationBuyInbound& request);
  DecorationFreeOutbound FreeDecoration(const DecorationFreeInbound& request);

  int ValidateBuy(const DecorationBuyInbound& request) const;
  int ValidateFree(const DecorationFreeInbound& request) const;
};

}  // namespace Com::Orvan::Vode::Building
