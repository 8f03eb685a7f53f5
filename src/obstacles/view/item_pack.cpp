/*
 * Places a bought pack on the island and swaps it for a basket. The purchase's answer drives the
 * whole change: the pack is set down, the basket's view is generated from the result, the cost is
 * shown, and the pack hides and is removed after a short delay.
 */
#include "obstacles/view/item_pack.h"

#include "buildings/view/building_visual.h"
#include "buildings/view/placement/building_drag_controller.h"
#include "buildings/view/placement/building_ui_controller.h"
#include "buildings/view/spend_money_view.h"
#include "gamedata/tables/item_tables.h"
#include "ui/assets/sprite_utils.h"
#include "world/domain/current_island.h"
#include "world/domain/state/resource_basket.h"
#include "world/domain/tile_rules.h"
#include "world/view/map_generator.h"

namespace Game::Scripts::Obstacles {

void ItemPack::Initialize(int id, Cell cell, bool isOwned, Source constructionSource) {
  // An id without an item row leaves the picture untouched, and the pack is still initialized.
  if (const auto* item = VodeLoader::GetCsv<Csv::ItemData>().data.Find(id)) {
    buildingVisual->SetMainSprite(SpriteUtils::GetBasketSprite(item->basketType));
  }
  PlacedGoods::Initialize(id, cell, isOwned, constructionSource);
}

// The new basket would replace one that lies there.
bool ItemPack::IsBuildable(Cell cell) const {
  return PlacedGoods::IsBuildable(cell) && !Map::CurrentIsland::State()->Baskets.Find(cell);
}

void ItemPack::InitSubscriber() {
  _subscriptions.On<Item::ItemPackBuyOutbound>(this, &ItemPack::OnItemPackBuyOutbound);
}

void ItemPack::OnConfirmBuilding() {
  if (const auto* pack = VodeLoader::GetCsv<Csv::ItemPackData>().data.Find(Id)) {
    Buildings::SpendMoneyView::Show(pack->cost, GetNode().Position());
  }
}

void ItemPack::OnItemPackBuyOutbound(const Item::ItemPackBuyOutbound& result) {
  if (!result.IsSuccess()) return;
  SetDown();
  // Type and cell come from the basket in the result, not from this view, so what appears matches
  // what the domain created.
  MapManager::Instance()->mapGenerator->GenObstacleInMap(result.Basket->GetBasketType(), result.Basket->Position);
  OnConfirmBuilding();
  Leave().Forget();
}

Task<> ItemPack::Leave() {
  SetActive(false);
  co_await Delay(LeaveSeconds);
  // The island may have been left during the delay, and then there is no view to remove.
  if (!IsDestroyed()) RemoveInMap();
}

}  // namespace Game::Scripts::Obstacles
