// The row that shows what a pack holds.
#pragma once

#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {

class SlotItemPurchase : public Widget {
 public:
  // With "x" before its number. A tap on a slot that has a button names it.
  void ShowItem(const Resource& item);
  void ShowText(std::string text);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> iconItem;
  Ref<Label> textNumber;
  Ref<Button> button;
};

// Gems, energy and storage are each summed into a slot of their own, and the rest follow in the child "items".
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

// Has only the slots that its template puts into "items", and leaves out what does not fit them.
class ListBlackFridayPurchaseItems : public ListPurchaseItems {
 private:
  void Bind(Binder& bind) override;
  void ShowOtherItems(const std::vector<Resource>& items) override;

  std::vector<Ref<SlotItemPurchase>> _slotItems;
};

class PackRewardItemView : public SlotItemPurchase {
 public:
  void UpdateUI(const Resource& reward, bool isHasX);
};

}  // namespace Game::Scripts::UI
