/*
 * Fills the order board with random orders that suit the player's level, and keeps it up to date.
 * Refresh is the way in: it locks or unlocks the board, deals a full set on a new day, and
 * otherwise replaces orders whose deletion wait has ended. Each new order goes through
 * CreateOrder, which picks the items first and then works out the points from them. The orders are
 * kept in the player's PlayerOrderBoard.
 */
#include "orders/domain/board/order_board_service.h"

#include "engine/core/random.h"
#include "gamedata/tables/order_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "world/domain/island_buildings.h"
#include "world/domain/state/map_constant.h"

namespace Com::Orvan::Vode::OrderBoard {

namespace {

// Slots 0 to 2 get level 0, slots 3 to 5 level 1, and so on up to HARD, which takes all the slots
// that remain.
constexpr int SlotsPerLevel = 3;

void CreateOrderRequirements(PlayerOrderBoardOrder& order) {
  const int playerLevel = Player::Money().Level;
  const int count = OrderBoardService::CalculateRequirementNumber(order.Level);
  for (int id = 0; id < count; ++id) {
    // Fetched again in each round, because the types already on the order are passed in and grow
    // with each pick.
    const auto items =
        VodeLoader::GetCsv<Csv::OrderBoardItemData>().GetItems(playerLevel, order.GetRequirementTypes(), order.Level);
    // When no item is left to pick, the order keeps the requirements it has, which may be fewer
    // than count.
    if (items.empty()) return;
    const auto item = Random::Pick(items);
    order.AddRequirement({id, item.type, OrderBoardService::CalculateItemNumber(item, playerLevel)});
  }
}

// The points depend on which items are asked for, not on how many.
void CreateOrderRewards(PlayerOrderBoardOrder& order) {
  const auto* level = VodeLoader::GetCsv<Csv::OrderBoardConfig>().config.levels.Find(order.Level);
  if (!level) return;
  float factors = 0;
  for (const int type : order.GetRequirementTypes())
    factors += VodeLoader::GetCsv<Csv::OrderBoardItemData>().data.GetOrDefault(type).factor;
  // Rounded up after summing: factors of 1.5 and 2.25 with a levelFactor of 10 give 37.5, so 38
  // points.
  const int points = CeilToInt(factors * static_cast<float>(level->levelFactor));
  order.Rewards.emplace_back(Resource::Money(MoneyType::ORDER_BOARD_POINT, points));
}

}  // namespace

void OrderBoardService::Refresh() {
  auto& board = Player::DailyReward().PlayerOrderBoard;
  if (!HasBoardBuilding()) return board.Lock();
  board.Unlock();
  if (board.IsNewDay()) {
    board.OnNewDay();
    OpenNewOrderBoard(board);
    Singleton::Of<SnapshotService>().Save();
    // All slots have just been dealt, so there is no ended deletion to look for.
    return;
  }
  for (const auto& order : board.Orders.Values()) {
    // Catches waits that ended without a DeleteFinish request; an end time equal to now counts as
    // over.
    if (order->State == OrderBoardOrderState::DELETING && order->GetEndDeletionTime() <= TimeManager::Time()) {
      CreateOrder(board, order->Id, order->Level);
    }
  }
}

void OrderBoardService::OpenNewOrderBoard(PlayerOrderBoard& orderBoard) {
  orderBoard.ClearOrders();
  for (int id = 0; id < VodeLoader::GetCsv<Csv::OrderBoardConfig>().config.orderLimit; ++id) {
    CreateOrder(orderBoard, id, std::min(id / SlotsPerLevel, OrderBoardOrderLevel::HARD));
  }
}

void OrderBoardService::CreateOrder(PlayerOrderBoard& orderBoard, int id, int level) {
  const auto order = MakeShared<PlayerOrderBoardOrder>();
  order->Id = id;
  order->Level = level;
  // Requirements come before rewards, since the points are summed over the required types. On an
  // order without requirements the sum would be 0.
  CreateOrderRequirements(*order);
  CreateOrderRewards(*order);
  orderBoard.AddOrder(order);
}

bool OrderBoardService::HasBoardBuilding() {
  const int buildingId = VodeLoader::GetCsv<Csv::OrderBoardConfig>().config.buildingId;
  return Building::PlayerBuildingCountExtension::CountBuilding(Map::MapConstant::HOME_MAP_ID, buildingId) > 0;
}

int OrderBoardService::CalculateRequirementNumber(int level) {
  if (level < OrderBoardOrderLevel::EASY || level > OrderBoardOrderLevel::HARD) return 0;
  // The upper bound is exclusive, so level 1 asks for 2 or 3 different picks.
  return Random::Range(level + 1, level + 3);
}

int OrderBoardService::CalculateItemNumber(const Csv::OrderBoardItemData::ItemEntry& itemEntry, int currentLevel) {
  // The time value cancels out on paper, but its single-precision steps decide the rounding at the edges.
  const float levelsKnown = static_cast<float>(currentLevel + 1 - itemEntry.levelRequirement.levelNumber);
  // The amount grows with the levels since the item was unlocked, counting the unlocking level
  // itself: at level 10, an item from level 5 gives 6.
  const float time = itemEntry.timeValue * levelsKnown;
  const int least = CeilToInt(itemEntry.factor * (time / 6) / itemEntry.timeValue);
  // With a factor of 2, a timeValue of 30 and 6 levels, time is 180, least is 2 and spread is 6 /
  // 2 = 3, so the result is 2, 3 or 4. The halving is an integer division and drops a remainder.
  const int spread = CeilToInt(itemEntry.factor * (time * 0.5f) / itemEntry.timeValue) / 2;
  return Random::Range(least, least + spread);
}

}  // namespace Com::Orvan::Vode::OrderBoard
