// Buying a workshop's next crafting slot.
#pragma once

#include "buildings/domain/messages.h"

namespace Com::Orvan::Vode::Building {

class CraftingSlotBuyService {
 public:
  CraftingSlotBuyOutbound Buy(const CraftingSlotBuyInbound& request);
};

}  // namespace Com::Orvan::Vode::Building
