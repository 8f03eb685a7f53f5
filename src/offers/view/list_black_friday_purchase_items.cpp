/*
 * Spreads the remaining items over a fixed row of slots in place of pooled views.
 */
#include "offers/view/list_black_friday_purchase_items.h"

#include "offers/view/list_purchase_items.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void ListBlackFridayPurchaseItems::Bind(Binder& bind) {
  ListPurchaseItems::Bind(bind);
  bind(_slotItems, "items");
}

void ListBlackFridayPurchaseItems::ShowOtherItems(const std::vector<Resource>& items) {
  for (size_t index = 0; index < _slotItems.size(); ++index) {
    // Switching the unused slots off clears what a longer list showed before.
    _slotItems[index]->SetActive(index < items.size());
    if (index < items.size()) _slotItems[index]->ShowItem(items[index]);
  }
}

}  // namespace Game::Scripts::UI
