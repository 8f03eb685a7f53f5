/*
 * Fills a slot with an item's icon and count, and makes a tap name the item if the template has a
 * button.
 */
#include "offers/view/slot_item_purchase.h"

#include "ui/view.h"

namespace Game::Scripts::UI {

void SlotItemPurchase::Bind(Binder& bind) {
  bind(iconItem, "icon");
  bind(textNumber, "amount");
  bind.Optional(button);
}

void SlotItemPurchase::ShowItem(const Resource& item) {
  iconItem->SetSprite(SpriteUtils::GetResourceSprite(item, true));
  ShowText(LocalizationUtils::GetCommon("Count_x", item.resourceNumber));
  if (!button) return;
  // ShowItem may run again on the same slot, and an old listener would still name the earlier
  // item.
  UiExtension::RemoveAllListeners(button);
  AddListener(button, this, [item] { ToastUtils::Show(LocalizationUtils::GetResourceName(item)); });
}

void SlotItemPurchase::ShowText(std::string text) { textNumber->SetText(std::move(text)); }

}  // namespace Game::Scripts::UI
