/*
 * Fills one cell of a product list. ShowItem writes what stays fixed for an item, while SetLocked
 * and SetQuantity write what changes with the player's state, so a reused cell needs all of them
 * again.
 */
#include "production/view/lists/product_card.h"

#include "ui/view.h"

namespace Game::Scripts {

void ProductCard::Read(const Attributes& read) { read(_curveValue, "curve"); }

void ProductCard::Bind(Binder& bind) {
  bind(_mainAnchor, "main");
  bind(_currencyIcon, "icon");
  bind(_itemName, "name");
  bind(_lockedText, "lock/level");
  bind(_quantityText, "quantity");
  bind(_lock, "lock");
  bind(_highlight, "highlight");
}

void ProductCard::ShowItem(int itemType, int requiredLevel) {
  // Cells are reused, so the item is what tells them apart in a scenario.
  GetNode().Name = fmt::format("item_{}", itemType);
  _currencyIcon->SetSprite(SpriteUtils::GetResourceSprite(ResourceType::ITEM, itemType));
  _itemName->SetText(LocalizationUtils::GetItemName(itemType));
  _lockedText->SetText(LocalizationUtils::GetCommon("Level_x", requiredLevel));
}

void ProductCard::SetLocked(bool isLocked) {
  _lock->SetActive(isLocked);
  _quantityText->SetActive(!isLocked);
  UiExtension::SetGrayScaleMaterial(*this, !isLocked);
}

void ProductCard::SetQuantity(int64_t quantity, bool showsZero) {
  // Zero gives an empty text rather than a hidden label, because SetLocked owns the label's
  // visibility. With quantity 0 the label is blank by default and shows a formatted 0 when
  // showsZero is set.
  _quantityText->SetText(quantity > 0 || showsZero ? LocalizationUtils::GetCommon("Count_x", quantity) : "");
}

}  // namespace Game::Scripts
