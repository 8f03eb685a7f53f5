/*
 * Shows a pack of goods as a card and starts placing it once it is chosen and the player can pay.
 * The card is drawn from the row's data: the first reward gives the name, the count and the goods
 * picture, and BasketType gives the basket. Type names the node and is also the building type
 * handed to StartPlacing.
 */
#include "shop/view/shop_item_pack_view.h"

#include "buildings/domain/player_building_extension.h"
#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/view/building_item_view.h"
#include "shop/view/decoration_building_item_view.h"
#include "shop/view/shop_card.h"
#include "shop/view/storage_item_view.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void ShopItemPackView::SetupUI() {
  // Rewards must hold at least one entry, since front() on an empty vector is undefined.
  const Resource& goods = data.Rewards.front();
  Card().Show(fmt::format("pack_{}", data.Type),
              LocalizationUtils::GetCommon("Name_count_x_y",
                                           {LocalizationUtils::GetItemName(goods.resourceId), goods.resourceNumber}),
              SpriteUtils::GetBasketSprite(data.BasketType));
  Card().SetPrice(data.Cost);
  GetNode().Find("goods")->Get<Image>()->SetSprite(SpriteUtils::GetResourceSprite(goods));
}

void ShopItemPackView::OnChoice() {
  // CanAfford shows the toast itself, so a refusal needs no further handling and the shop stays
  // open.
  if (ShopCard::CanAfford(data.Cost)) Card().StartPlacing(data.Type, ConstructionSource::BuildingInShop);
}

}  // namespace Game::Scripts::UI
