/*
 * Keeps a merchant's visit and works out how far along it is. Finished orders stay in Orders until
 * the visit opens or closes, because progress is counted from their states. Open and Close both
 * empty the orders and milestones, and each stamps its own time.
 */
#include "orders/domain/state/player_merchant.h"

#include "foundation/json/fields.h"
#include "gamedata/tables/order_tables.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::Merchant {

namespace {

// Below 1 when no milestone is within reach. A merchant without milestones stays until the last order is finished.
int HighestReachable(const PlayerMerchant& merchant) {
  // Deleted orders drop out of the sum. With 6 completed, 2 active and 1 deleted it is 8, and
  // deleting one more makes it 7.
  const int orders = merchant.CountCompletedOrders() + static_cast<int>(merchant.GetActiveOrders().size());
  const auto* milestones = VodeLoader::GetCsv<Csv::MerchantRewardMilestoneData>().data.Find(merchant.MerchantType);
  return milestones ? milestones->GetHighestMilestone(orders) : orders;
}

}  // namespace

void PlayerMerchantOrder::Describe(Fields& field) {
  field(Id, "id", "0");
  field(State, "state", "1");
  field(ItemType, "type", "2");
  field(ItemNumber, "number", "3");
}

void PlayerMerchantReward::Describe(Fields& field) {
  field(Id, "id", "0");
  field(Rewards, "reward", "1");
  field(IsClaim, "is_claim", "2");
}

// CompletedTime copies CreatedTime, so CreatedTime must stay declared before it in the struct.
PlayerMerchant::PlayerMerchant(int merchantType)
    : MerchantType(merchantType), CreatedTime(TimeManager::Time() - std::chrono::days(1)), CompletedTime(CreatedTime) {}

void PlayerMerchant::Describe(Fields& field) {
  field.ById(Orders, "order", "0");
  field(State, "state", "1");
  field.ById(Milestones, "milestones", "2");
  field.AsStored(MerchantType, "merchant_type", "3");
  field.AsStored(CreatedTime, "created_time", "4");
  field.AsStored(CompletedTime, "completed_time", "5");
}

Shared<PlayerMerchantOrder> PlayerMerchant::GetFirstOrderByState(MerchantOrderState state) const {
  const auto orders = GetOrders(state);
  return orders.empty() ? nullptr : orders.front();
}

std::vector<Shared<PlayerMerchantOrder>> PlayerMerchant::GetOrders(MerchantOrderState state) const {
  // Only this list is filtered, not Orders. Its pointers are shared, so changing a returned order
  // changes the merchant's own.
  auto orders = Orders.Values();
  std::erase_if(orders, [state](const auto& order) { return order->State != state; });
  return orders;
}

std::vector<Shared<PlayerMerchantOrder>> PlayerMerchant::GetActiveOrders() const {
  auto orders = Orders.Values();
  std::erase_if(orders, [](const auto& order) { return !order->IsActive(); });
  return orders;
}

std::vector<int> PlayerMerchant::GetOrderItemTypes() const {
  std::vector<int> types;
  // An INITIAL order adds its ItemType too, which is 0 until an item is set.
  for (const auto& [id, order] : Orders) types.push_back(order->ItemType);
  return types;
}

void PlayerMerchant::Open() {
  State = MerchantState::OPENED;
  CreatedTime = TimeManager::Time();
  Orders.clear();
  Milestones.clear();
}

void PlayerMerchant::Close() {
  // Closing again would otherwise move CompletedTime forward, and closing a LOCKED merchant would
  // make it CLOSED.
  if (State != MerchantState::OPENED) return;
  State = MerchantState::CLOSED;
  CompletedTime = TimeManager::Time();
  Orders.clear();
  Milestones.clear();
}

float PlayerMerchant::GetProgress() const {
  const int goal = HighestReachable(*this);
  // Without this check a visit with no milestone in reach would divide by zero. With 3 completed
  // and a goal of 4 the result is 0.75.
  return goal > 0 ? static_cast<float>(CountCompletedOrders()) / static_cast<float>(goal) : 0;
}

// Also true when nothing is within reach, as 0 completed orders already meet a goal of 0.
bool PlayerMerchant::IsMerchantDone() const { return CountCompletedOrders() >= HighestReachable(*this); }

}  // namespace Com::Orvan::Vode::Merchant
