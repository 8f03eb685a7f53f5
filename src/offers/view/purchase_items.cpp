/*
 * Turns a pack's rewards into slots. ShowListItemsPurchase works on a copy of the list, gives
 * gems, energy and storage their own summed slots, and hands what remains to ShowOtherItems. That
 * method is virtual: the base class draws from a pool, and the Black Friday list fills a fixed set
 * of slots.
 */
#include "offers/view/purchase_items.h"

#include "ui/view.h"

namespace Game::Scripts::UI {

void SlotItemPurchase::Bind(Binder& bind) {
  bind(iconItem, "icon");
  bind(textNumber, "amount");
  bind.Optional(button);
}

void SlotItemPurchase::ShowItem(const Resource& item) {
  iconItem->SetSprite(SpriteUtils::GetResourceSprite(item, true));
  ShowText(fmt::format("x{}", item.resourceNumber));
  if (!button) return;
  // A slot may be filled more than once. Without this, one tap would also name the items it showed
  // before.
  UiExtension::RemoveAllListeners(button);
  AddListener(button, this, [item] { ToastUtils::Show(LocalizationUtils::GetResourceName(item)); });
}

void SlotItemPurchase::ShowText(std::string text) { textNumber->SetText(std::move(text)); }

void ListPurchaseItems::Bind(Binder& bind) {
  bind(itemsAnchor, "items");
  bind(gemItem, "gem");
  bind(energyItem, "energy");
  bind(storageItem, "storage");
}

void ListPurchaseItems::ShowListItemsPurchase(const std::vector<Resource>& listItems) {
  std::vector<Resource> rest = listItems;
  // Two gem rewards of 100 and 50 give one slot with "150", and 20 storage points give "+20". A
  // sum of zero hides the slot.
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
  _listItemsView.Clear();
  for (const Resource& item : items) _listItemsView.Add(*itemsAnchor).ShowItem(item);
}

// The base class binds "items" as a node to show or hide as a whole, and this binds the slots in
// it.
void ListBlackFridayPurchaseItems::Bind(Binder& bind) {
  ListPurchaseItems::Bind(bind);
  bind(_slotItems, "items");
}

void ListBlackFridayPurchaseItems::ShowOtherItems(const std::vector<Resource>& items) {
  // Goes over the slots, not the items, so that slots left from a longer list are hidden. With 4
  // slots and 2 items, slots 0 and 1 are shown and 2 and 3 hidden.
  for (size_t index = 0; index < _slotItems.size(); ++index) {
    _slotItems[index]->SetActive(index < items.size());
    if (index >= items.size()) continue;
    _slotItems[index]->ShowItem(items[index]);
    // Replaces the "x5" that ShowItem has just written with "5".
    _slotItems[index]->ShowText(std::to_string(items[index].resourceNumber));
  }
}

void PackRewardItemView::UpdateUI(const Resource& reward, bool isHasX) {
  ShowItem(reward);
  if (!isHasX) ShowText(std::to_string(reward.resourceNumber));
}

}  // namespace Game::Scripts::UI
