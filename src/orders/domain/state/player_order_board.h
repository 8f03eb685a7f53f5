// The saved state of the order board for one day. Its points are the player's balance of ORDER_BOARD_POINT.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::OrderBoard {

enum class OrderBoardState { LOCKED = 0, OPENED = 1 };
enum class OrderBoardOrderState { DOING = 0, DELETING = 1, COMPLETED = 2 };

// Tables and quests name a level by its number.
namespace OrderBoardOrderLevel {
inline constexpr int EASY = 0;
inline constexpr int NORMAL = 1;
inline constexpr int HARD = 2;
}  // namespace OrderBoardOrderLevel

struct PlayerOrderBoardRequirement {
  void Describe(Fields& field);

  int Id = 0;
  int ItemType = 0;
  int ItemNumber = 0;
};

struct PlayerOrderBoardOrder {
  PlayerOrderBoardOrder();
  void Describe(Fields& field);

  void AddRequirement(PlayerOrderBoardRequirement requirement) { Requirements.Replace(requirement.Id, requirement); }
  std::vector<int> GetRequirementTypes() const;
  std::vector<Resource> GetCosts() const;
  std::vector<Resource> GetRewards() const { return ResourceUtils::ConvertFirestoreResourceToResource(Rewards); }
  int64_t GetPoints() const;
  // Whether the player has everything that it asks for is OrderBoardUtils::IsCanSendOrder.

  // The wait between a deletion and the next order, in seconds, and when it ends.
  int GetDeletionInterval() const;
  DateTime GetEndDeletionTime() const { return DeletedTime + Seconds(GetDeletionInterval()); }

  // The slot on the board. A replacement keeps the slot and the level.
  int Id = 0;
  OrderedMap<int, PlayerOrderBoardRequirement> Requirements;
  std::vector<ResourceInFirestore> Rewards;
  int Level = OrderBoardOrderLevel::EASY;
  OrderBoardOrderState State = OrderBoardOrderState::DOING;
  DateTime DeletedTime;
};

struct PlayerOrderBoard {
  // Begins a day back, so that the first refresh starts a new day.
  PlayerOrderBoard();
  void Describe(Fields& field);

  Shared<PlayerOrderBoardOrder> GetOrder(int id) const { return Orders.GetOrDefault(id); }
  void AddOrder(const Shared<PlayerOrderBoardOrder>& order) { Orders.Replace(order->Id, order); }
  void ClearOrders() { Orders.clear(); }
  bool IsCompletedAll() const;

  // When the board's day began: CreatedTime, or the moment that a start with the clock behind it brought CreatedTime
  // back from, once the clock has reached that moment again.
  DateTime GetDayStart() const;
  bool IsNewDay() const;
  // Takes back the points and milestones; the caller deals the new orders.
  void OnNewDay();
  // After a start that brought CreatedTime back to now from `saved`, as for a game played with the clock ahead: the
  // saved day is kept beside, and is the board's again if the clock reaches it before a new day comes.
  void KeepDayBroughtBack(DateTime saved);

  void Lock() { State = OrderBoardState::LOCKED; }
  void Unlock() { State = OrderBoardState::OPENED; }
  bool IsLock() const { return State == OrderBoardState::LOCKED; }

  OrderedMap<int, Shared<PlayerOrderBoardOrder>> Orders;
  // How many milestones have been paid today.
  int ClaimedMilestone = 0;
  OrderBoardState State = OrderBoardState::LOCKED;
  // When the board's day began.
  DateTime CreatedTime;
  // What CreatedTime was before a start with the clock behind it; zero when no such start has come since the day began.
  DateTime DayBroughtBackFrom = ZeroDateTime;
};

}  // namespace Com::Orvan::Vode::OrderBoard
