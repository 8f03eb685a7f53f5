/*
 * Holds the board's orders and decides when its day is over. A new day comes when the current
 * midnight is later than GetDayStart, which weighs CreatedTime against the day kept by
 * KeepDayBroughtBack. OnNewDay resets the times, the claimed milestones and the points together,
 * since the points live in the player's money and not on the board.
 */
#include "orders/domain/state/player_order_board.h"

#include "foundation/json/fields.h"
#include "gamedata/tables/order_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Com::Orvan::Vode::OrderBoard {

void PlayerOrderBoardRequirement::Describe(Fields& field) {
  field(Id, "order_id", "0");
  field(ItemType, "type", "1");
  field(ItemNumber, "number", "2");
}

// Dated a day back, so a fresh order does not look as if it had just been deleted.
PlayerOrderBoardOrder::PlayerOrderBoardOrder() : DeletedTime(TimeManager::Time() - std::chrono::days(1)) {}

void PlayerOrderBoardOrder::Describe(Fields& field) {
  field(Id, "order_id", "0");
  field.ById(Requirements, "requirement", "1");
  field(Rewards, "order_reward", "2");
  field(Level, "order_level", "3");
  field(State, "order_state", "4");
  field(DeletedTime, "deleted_time", "5");
}

std::vector<int> PlayerOrderBoardOrder::GetRequirementTypes() const {
  std::vector<int> types;
  for (const auto& [id, requirement] : Requirements) types.push_back(requirement.ItemType);
  return types;
}

std::vector<Resource> PlayerOrderBoardOrder::GetCosts() const {
  std::vector<Resource> costs;
  for (const auto& [id, requirement] : Requirements)
    costs.push_back(Resource::Item(requirement.ItemType, requirement.ItemNumber));
  return costs;
}

int64_t PlayerOrderBoardOrder::GetPoints() const {
  // Only the first reward in points counts; an order without one is worth 0.
  for (const Resource& reward : GetRewards()) {
    if (reward.IsMoney(MoneyType::ORDER_BOARD_POINT)) return reward.resourceNumber;
  }
  return 0;
}

int PlayerOrderBoardOrder::GetDeletionInterval() const {
  // Read from the config by Level at each call, so it is not part of the saved order.
  return VodeLoader::GetCsv<Csv::OrderBoardConfig>().config.levels.GetOrDefault(Level).intervalInSeconds;
}

PlayerOrderBoard::PlayerOrderBoard() : CreatedTime(TimeManager::Time() - std::chrono::days(1)) {}

void PlayerOrderBoard::Describe(Fields& field) {
  field.ById(Orders, "order", "0");
  field(ClaimedMilestone, "claimed_milestones", "1");
  field(State, "state", "2");
  field.AsStored(CreatedTime, "created_time", "3");
  field.AsStored(DayBroughtBackFrom, "day_brought_back_from", "4");
}

bool PlayerOrderBoard::IsCompletedAll() const {
  // Also true for a board that has no orders.
  return std::ranges::all_of(Orders,
                             [](const auto& entry) { return entry.second->State == OrderBoardOrderState::COMPLETED; });
}

DateTime PlayerOrderBoard::GetDayStart() const {
  // Say CreatedTime was brought back from Wednesday 09:00 to Monday 10:00. Until Wednesday 09:00
  // the day start is Monday 10:00, and from then on it is Wednesday 09:00, so a clock set forward
  // to Wednesday 09:30 finds no new day. A zero DayBroughtBackFrom leaves CreatedTime as the
  // larger.
  return DayBroughtBackFrom <= TimeManager::Time() ? std::max(CreatedTime, DayBroughtBackFrom) : CreatedTime;
}

bool PlayerOrderBoard::IsNewDay() const { return TimeManager::GetMidnightTimeOfCurrent() > GetDayStart(); }

void PlayerOrderBoard::OnNewDay() {
  CreatedTime = TimeManager::Time();
  // A day kept from before must not outlive the reset, or it could become the start of a later
  // day.
  DayBroughtBackFrom = ZeroDateTime;
  ClaimedMilestone = 0;
  Player::Money().SetMoney(MoneyType::ORDER_BOARD_POINT, 0);
}

void PlayerOrderBoard::KeepDayBroughtBack(DateTime saved) {
  // CreatedTime must already have been brought back when this is called, or `saved` is not later
  // and nothing is kept. The max keeps the latest day when this happens more than once.
  if (saved > CreatedTime) DayBroughtBackFrom = std::max(DayBroughtBackFrom, saved);
}

}  // namespace Com::Orvan::Vode::OrderBoard
