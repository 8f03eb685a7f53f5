/*
 * Opens a basket in one step. Exploit checks the island's state first, then sends the request,
 * offers a storage pack or drops a view with no basket behind it. The answer comes back to
 * OnFinishExploit, which removes the view only on success, so a refused basket stays where it is.
 */
#include "obstacles/view/basket.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "kernel/domain/items/item_limits.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "offers/view/pack_suggestions.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Obstacles {

void Basket::Initialize(int id, Cell cell, Vec2 worldPosition) {
  objectVisual->SetMainSprite(SpriteUtils::GetBasketSprite(id));
  Obstacle::Initialize(id, cell, worldPosition);
}

int Basket::IsValidExploitBasket() const {
  const auto basket = Map::CurrentIsland::State()->Baskets.GetOrDefault(tileMapPos);
  if (!basket) return LogicCode::MAP_OBJECT_NOT_FOUND;
  // With 96 held and 5 in the basket, 101 exceeds a limit of 100 and is refused; 4 would fill the
  // storage exactly and pass.
  const int64_t needed = ItemUtils::GetNumberItem(basket->Rewards) + Player::Item().GetInventoryCapacity();
  return needed > Player::Building().GetInventoryLimit() ? LogicCode::ITEM_INVENTORY_FULL : LogicCode::SUCCESS;
}

void Basket::Exploit() {
  const int code = IsValidExploitBasket();
  if (code == LogicCode::SUCCESS) {
    CallLogicExploit();
  } else if (code == LogicCode::ITEM_INVENTORY_FULL) {
    Purchase::PurchaseSuggestUtils::TriggerPackContainStoragePoint();
  } else {
    ToastUtils::ShowLogicCode(code);
    // The code left here is MAP_OBJECT_NOT_FOUND: the state has no basket on this cell, so the
    // view is stale.
    RemoveInMap();
  }
}

void Basket::CallLogicExploit() {
  // The bag lives only as long as this call, so the answer must arrive while PublishInbound runs.
  SubscriptionBag answer;
  answer.On<Map::BasketExploitOutbound>(this, &Basket::OnFinishExploit);
  VodeMessenger::PublishInbound(Map::BasketExploitInbound{.Position = tileMapPos});
}

void Basket::OnFinishExploit(const Map::BasketExploitOutbound& result) {
  if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);
  RemoveInMap();
  PlayExploitEffects();
  MapManager::Instance()->characterMgr->AutoSelectNearbyBasket(tileMapPos, true);
  VodeMessenger::Publish(Signals::ExploitBasketSuccess, {result, GetNode().Position()});
}

}  // namespace Game::Scripts::Obstacles
