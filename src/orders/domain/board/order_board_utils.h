// What the board's orders are worth, and whether the player can send one.
#pragma once

#include "orders/domain/state/player_order_board.h"

namespace Com::Orvan::Vode::OrderBoard::OrderBoardUtils {

// It is open, and the player has everything that it asks for.
bool IsCanSendOrder(const PlayerOrderBoardOrder& order);
float GetEnergyValue(const PlayerOrderBoardOrder& order);
// Despite its name, the order that is worth the most energy.
Shared<PlayerOrderBoardOrder> GetLowestOrderByEnergyValue();

}  // namespace Com::Orvan::Vode::OrderBoard::OrderBoardUtils
