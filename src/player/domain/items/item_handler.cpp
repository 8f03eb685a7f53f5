/*
 * Constructing an ItemHandler registers one service method with the messenger for each of six
 * requests. The services come from the singleton registry, so the handler holds no state of its
 * own.
 */
#include "player/domain/items/item_handler.h"

#include "kernel/domain/items/item_services.h"
#include "obstacles/domain/dynamite_buy_service.h"
#include "player/domain/items/item_pack_buy_service.h"
#include "production/domain/dining/food_service.h"

namespace Com::Orvan::Vode::Item {

ItemHandler::ItemHandler() {
  VodeMessenger::Answer(Singleton::Of<ItemExchangeService>(), &ItemExchangeService::Exchange);
  VodeMessenger::Answer(Singleton::Of<ItemBuyService>(), &ItemBuyService::Buy);
  VodeMessenger::Answer(Singleton::Of<FoodService>(), &FoodService::Eat);
  // One instance answers both dynamite requests, each through its own method.
  VodeMessenger::Answer(Singleton::Of<DynamiteBuyService>(), &DynamiteBuyService::BuyDynamiteInShop);
  VodeMessenger::Answer(Singleton::Of<DynamiteBuyService>(), &DynamiteBuyService::BuyDynamiteInInMap);
  VodeMessenger::Answer(Singleton::Of<ItemPackBuyService>(), &ItemPackBuyService::Buy);
}

}  // namespace Com::Orvan::Vode::Item
