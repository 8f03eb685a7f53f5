/*
 * Read-only helpers that judge the board's orders: one compares an order's costs with what the
 * player holds, the others add up energy values and pick an order by them.
 */
#include "orders/domain/board/order_board_utils.h"

#include <algorithm>

#include "kernel/domain/items/item_limits.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"

namespace Com::Orvan::Vode::OrderBoard::OrderBoardUtils {

bool IsCanSendOrder(const PlayerOrderBoardOrder& order) {
  // An order without costs passes, as all_of is true for an empty list.
  return order.State == OrderBoardOrderState::DOING && std::ranges::all_of(order.GetCosts(), [](const Resource& cost) {
           return PlayerResourceUtils::GetResourceNumber(cost) >= cost.resourceNumber;
         });
}

float GetEnergyValue(const PlayerOrderBoardOrder& order) {
  float value = 0;
  for (const auto& [id, requirement] : order.Requirements) {
    value += ItemEnergyValueUtils::GetEnergyValue(requirement.ItemType, requirement.ItemNumber);
  }
  return value;
}

Shared<PlayerOrderBoardOrder> GetLowestOrderByEnergyValue() {
  const auto orders = Player::DailyReward().PlayerOrderBoard.Orders.Values();
  // std::ranges::max needs at least one element, so an empty board is answered here.
  if (orders.empty()) return nullptr;
  // Orders in all states compete, not just open ones. On a tie the first wins: of 40, 75 and 75,
  // the first 75.
  return std::ranges::max(orders, {}, [](const auto& order) { return GetEnergyValue(*order); });
}

}  // namespace Com::Orvan::Vode::OrderBoard::OrderBoardUtils
