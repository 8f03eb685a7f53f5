// Gems, energy and storage are each summed into a slot of their own, and the rest follow in the child "items".
#pragma once

#include "offers/view/slot_item_purchase.h"

namespace Game::Scripts::UI {

class ListPurchaseItems : public Widget {
 public:
  void ShowListItemsPurchase(const std::vector<Resource>& listItems);

 protected:
  void Bind(Binder& bind) override;
  virtual void ShowOtherItems(const std::vector<Resource>& items);

 private:
  Ref<Node> itemsAnchor;
  Ref<SlotItemPurchase> gemItem, energyItem, storageItem;
  PooledViews<SlotItemPurchase> _listItemsView{"slot_item_purchase"};
};

}  // namespace Game::Scripts::UI
