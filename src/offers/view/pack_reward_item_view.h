// One thing that a pack holds, with or without the times sign before its number ("x" in English, "×" in Japanese).
#pragma once

#include "offers/view/slot_item_purchase.h"

namespace Game::Scripts::UI {

class PackRewardItemView : public SlotItemPurchase {
 public:
  void UpdateUI(const Resource& reward, bool isHasX);
};

}  // namespace Game::Scripts::UI
