/*
 * Values an order by the energy of its item type and number, and searches all orders that a
 * merchant still holds, whatever their state.
 */
#include "orders/domain/merchants/merchant_utils.h"

#include "kernel/domain/items/item_limits.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Com::Orvan::Vode::Merchant::MerchantUtils {

float GetEnergyValue(const PlayerMerchantOrder& order) {
  return ItemEnergyValueUtils::GetEnergyValue(order.ItemType, order.ItemNumber);
}

Shared<PlayerMerchantOrder> GetLowestOrderByEnergyValue(int merchantType) {
  const auto orders = Player::Money().GetMerchant(merchantType).Orders.Values();
  // std::ranges::max needs at least one element. On a tie the first order wins.
  if (orders.empty()) return nullptr;
  return std::ranges::max(orders, {}, [](const auto& order) { return GetEnergyValue(*order); });
}

}  // namespace Com::Orvan::Vode::Merchant::MerchantUtils
