// Buying an item pack, which is laid on the loaded island as a basket to be opened later.
#pragma once

#include "kernel/domain/messages.h"

namespace Com::Orvan::Vode::Item {

class ItemPackBuyService {
 public:
  ItemPackBuyOutbound Buy(const ItemPackBuyInbound& request);
};

}  // namespace Com::Orvan::Vode::Item
