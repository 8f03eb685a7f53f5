/*
 * Draws a decoration's card as a building's with a price added, and starts placing it once it is
 * chosen and is either free or affordable.
 */
#include "shop/view/decoration_building_item_view.h"

#include "shop/view/shop_card.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void DecorationBuildingItemView::SetupUI() {
  PlacingCard::ShowBuilding(Card(), "decoration", data.type);
  PlacingCard::ShowLimitOrLock(Card(), data);
  data.IsFree ? Card().SetPrice(LocalizationUtils::GetCommon("Free")) : Card().SetPrice(data.Cost);
}

void DecorationBuildingItemView::OnSelect() {
  if (PlacingCard::MaySelect(data)) ShopItemView::OnSelect();
}

void DecorationBuildingItemView::OnChoice() {
  // A free row still carries its normal Cost, so IsFree must be tested first.
  if (data.IsFree || ShopCard::CanAfford(data.Cost))
    Card().StartPlacing(data.type, ConstructionSource::DecorationInShop);
}

}  // namespace Game::Scripts::UI
