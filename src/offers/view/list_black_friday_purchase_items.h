// Has only the slots that its template puts into "items", and leaves out what does not fit them.
#pragma once

#include "offers/view/list_purchase_items.h"
#include "offers/view/slot_item_purchase.h"

namespace Game::Scripts::UI {

class ListBlackFridayPurchaseItems : public ListPurchaseItems {
 private:
  void Bind(Binder& bind) override;
  void ShowOtherItems(const std::vector<Resource>& items) override;

  std::vector<Ref<SlotItemPurchase>> _slotItems;
};

}  // namespace Game::Scripts::UI
