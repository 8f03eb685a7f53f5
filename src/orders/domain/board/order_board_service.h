// Deals the orders of the order board.
#pragma once

#include "gamedata/tables/order_tables.h"
#include "orders/domain/state/player_order_board.h"

namespace Com::Orvan::Vode::OrderBoard {

class OrderBoardService {
 public:
  // Opens or locks the board, starts a new day when one is due, and replaces deleted orders whose wait is over.
  void Refresh();
  // Deals a new order into that slot.
  void CreateOrder(PlayerOrderBoard& orderBoard, int id, int level);

  static bool HasBoardBuilding();
  static int CalculateRequirementNumber(int level);
  static int CalculateItemNumber(const Csv::OrderBoardItemData::ItemEntry& itemEntry, int currentLevel);

 private:
  void OpenNewOrderBoard(PlayerOrderBoard& orderBoard);
};

}  // namespace Com::Orvan::Vode::OrderBoard
