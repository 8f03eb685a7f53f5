/*
 * Splits a pack's contents into summed money slots and a list of other items.
 * ShowListItemsPurchase works on its own copy of the list and passes what is left to
 * ShowOtherItems, which a subclass can replace.
 */
#include "offers/view/list_purchase_items.h"

#include "offers/view/slot_item_purchase.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void ListPurchaseItems::Bind(Binder& bind) {
  bind(itemsAnchor, "items");
  bind(gemItem, "gem");
  bind(energyItem, "energy");
  bind(storageItem, "storage");
}

void ListPurchaseItems::ShowListItemsPurchase(const std::vector<Resource>& listItems) {
  std::vector<Resource> rest = listItems;
  // Two gem entries of 50 and 20 show as one 70, and a storage sum of 10 as +10. A sum of 0 hides
  // the slot.
  const auto showSum = [&rest](SlotItemPurchase& slot, int moneyType, std::string_view prefix) {
    int64_t sum = 0;
    for (const Resource& item : rest) sum += item.IsMoney(moneyType) ? item.resourceNumber : 0;
    std::erase(rest, Resource::Money(moneyType, 0));
    slot.SetActive(sum > 0);
    slot.ShowText(fmt::format("{}{}", prefix, sum));
  };
  showSum(*gemItem, MoneyType::GEM, "");
  showSum(*energyItem, MoneyType::ENERGY, "");
  showSum(*storageItem, MoneyType::STORAGE_POINT, "+");
  itemsAnchor->SetActive(!rest.empty());
  ShowOtherItems(rest);
}

void ListPurchaseItems::ShowOtherItems(const std::vector<Resource>& items) {
  // Clearing first keeps a second call from adding to the earlier items.
  _listItemsView.Clear();
  for (const Resource& item : items) _listItemsView.Add(*itemsAnchor).ShowItem(item);
}

}  // namespace Game::Scripts::UI
