/*
 * Answers the five requests that a player can make about one order of the board. ValidateOrder
 * first checks each against the state it needs: DOING to deliver or delete, DELETING to finish the
 * wait or to speed it up. Both kinds of delivery go through Deliver, which takes the cost, pays
 * the order, claims a milestone and may deal a new order into the slot through Replace. The state
 * they share is the player's PlayerOrderBoard, and OrderBoardService makes the orders themselves.
 */
#include "orders/domain/board/order_board_handler.h"

#include "gamedata/tables/order_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "orders/domain/board/order_board_service.h"
#include "orders/domain/quick_delivery.h"
#include "production/domain/speed_up_cost.h"

namespace Com::Orvan::Vode::OrderBoard {

namespace {

PlayerOrderBoard& Board() { return Player::DailyReward().PlayerOrderBoard; }

int64_t Points() { return Player::Money().GetMoney(MoneyType::ORDER_BOARD_POINT); }

// Callers rely on a successful result to mean that the order exists, and use
// Board().GetOrder(orderId) afterwards without a null check.
template <class Result>
Result ValidateOrder(int orderId, OrderBoardOrderState state) {
  Result result;
  result.OrderId = orderId;
  if (!OrderBoardService::HasBoardBuilding()) return result.WithCode(LogicCode::ORDER_BOARD_STATE_INVALID);
  const auto order = Board().GetOrder(orderId);
  if (!order) return result.WithCode(LogicCode::ORDER_BOARD_ORDER_NOT_FOUND);
  return result.WithCode(order->State == state ? LogicCode::SUCCESS : LogicCode::ORDER_BOARD_ORDER_STATE_INVALID);
}

// At most one a delivery: points that pass two targets reach the second with the next delivery.
std::vector<Resource> ClaimMilestone(int orderId) {
  // Milestones are claimed in id order, one past the last claimed. With ClaimedMilestone at 2, row
  // 3 is looked up; if its target is 50, then 49 points give nothing and 50 claim it. Past the
  // last row nothing is found and nothing is paid.
  const auto* milestone = VodeLoader::GetCsv<Csv::OrderBoardMilestoneData>().data.Find(Board().ClaimedMilestone + 1);
  if (!milestone || Points() < milestone->targetPoint) return {};
  // Raised before the payment, so whatever runs during it already sees this milestone as claimed.
  ++Board().ClaimedMilestone;
  Singleton::Of<RewardService>().AddWithoutValidate(milestone->rewards, EarnSource::OrderBoardMilestone, orderId);
  return milestone->rewards;
}

// No more orders are dealt once the points in hand and those on open orders reach the last milestone.
bool IsHasNewOrder() {
  const auto& milestones = VodeLoader::GetCsv<Csv::OrderBoardMilestoneData>();
  // With a last target of 100, 60 points in hand and two open orders of 20 each, reachable is 100
  // and no order is dealt; with 59 in hand it is 99 and one more is. Orders in DELETING add
  // nothing to the sum.
  int64_t reachable = Points();
  for (const auto& [id, order] : Board().Orders) {
    if (order->State == OrderBoardOrderState::DOING) reachable += order->GetPoints();
  }
  return !milestones.data.empty() && reachable < milestones.GetLastPoint();
}

void Replace(int orderId) {
  // The level is read from the old order before the new one takes its place, so a slot keeps its
  // level. The order must still be on the board here.
  Singleton::Of<OrderBoardService>().CreateOrder(Board(), orderId, Board().GetOrder(orderId)->Level);
  Singleton::Of<SnapshotService>().Save();
}

template <class Result>
Result Deliver(int orderId, SpendSource spendSource, EarnSource earnSource) {
  auto result = ValidateOrder<Result>(orderId, OrderBoardOrderState::DOING);
  if (!result.IsSuccess()) return result;
  const auto order = Board().GetOrder(orderId);
  result.OrderLevel = order->Level;
  const bool buysMissing = spendSource == SpendSource::OrderBoardQuickSend;
  // A quick delivery hands the order's costs to QuickDelivery, which decides what is charged
  // instead; a plain one charges them as they are.
  const auto costs = buysMissing ? QuickDelivery::GetCosts(order->GetCosts()) : order->GetCosts();
  // A non-zero code means that the cost was not taken. Leaving here keeps the order in DOING and
  // unpaid, so it can be tried again.
  if (const int code = Singleton::Of<CostService>().Remove(costs, spendSource, orderId)) return result.WithCode(code);

  result.OrderRewards = order->GetRewards();
  // Paid before ClaimMilestone, because the rewards hold the board points that may reach the next
  // target.
  Singleton::Of<RewardService>().AddWithoutValidate(result.OrderRewards, earnSource, orderId);
  // Must come before IsHasNewOrder: the points of this order are in hand by now, and would be
  // counted twice if it were still DOING.
  order->State = OrderBoardOrderState::COMPLETED;
  result.MilestoneRewards = ClaimMilestone(orderId);
  result.HasNewOrder = IsHasNewOrder();
  // Without a new order the completed one stays in its slot, and further requests for it fail the
  // state check.
  if (result.HasNewOrder) Replace(orderId);
  // Needed for the case without a new order, in which Replace has not saved.
  Singleton::Of<SnapshotService>().Save();
  return result;
}

}  // namespace

OrderBoardSendOutbound OrderBoardHandlerService::Send(const OrderBoardSendInbound& request) {
  return Deliver<OrderBoardSendOutbound>(request.OrderId, SpendSource::OrderBoardSend, EarnSource::OrderBoardSend);
}

OrderBoardQuickSendOutbound OrderBoardHandlerService::QuickSend(const OrderBoardQuickSendInbound& request) {
  return Deliver<OrderBoardQuickSendOutbound>(request.OrderId, SpendSource::OrderBoardQuickSend,
                                              EarnSource::OrderBoardQuickSend);
}

OrderBoardDeleteOutbound OrderBoardHandlerService::Delete(const OrderBoardDeleteInbound& request) {
  const auto result = ValidateOrder<OrderBoardDeleteOutbound>(request.OrderId, OrderBoardOrderState::DOING);
  if (!result.IsSuccess()) return result;

  const auto order = Board().GetOrder(request.OrderId);
  order->State = OrderBoardOrderState::DELETING;
  // Starts the wait. SpeedUp prices the time from here, and the board's Refresh replaces the order
  // once its end has passed.
  order->DeletedTime = TimeManager::Time();
  Singleton::Of<SnapshotService>().Save();
  return result;
}

OrderBoardDeleteFinishOutbound OrderBoardHandlerService::DeleteFinish(const OrderBoardDeleteFinishInbound& request) {
  const auto result = ValidateOrder<OrderBoardDeleteFinishOutbound>(request.OrderId, OrderBoardOrderState::DELETING);
  // A repeated request is refused, since the new order in the slot is no longer DELETING.
  if (result.IsSuccess()) Replace(request.OrderId);
  return result;
}

OrderBoardSpeedUpOutbound OrderBoardHandlerService::SpeedUp(const OrderBoardSpeedUpInbound& request) {
  auto result = ValidateOrder<OrderBoardSpeedUpOutbound>(request.OrderId, OrderBoardOrderState::DELETING);
  if (!result.IsSuccess()) return result;
  const auto order = Board().GetOrder(request.OrderId);
  // The price is worked out from the moment of deletion and the full length of the wait, so both
  // must be read before Replace puts a new order in the slot.
  const Resource price =
      SpeedUpCost::GetBoostUpCost(order->DeletedTime, order->GetDeletionInterval(), SpendSource::OrderBoardSpeedUp);
  if (const int code = Singleton::Of<CostService>().Remove(price, SpendSource::OrderBoardSpeedUp, request.OrderId))
    return result.WithCode(code);

  Replace(request.OrderId);
  return result;
}

OrderBoardHandler::OrderBoardHandler() {
  // One shared service object answers all five requests; it holds no fields, and reads the
  // player's board afresh for each.
  auto& service = Singleton::Of<OrderBoardHandlerService>();
  VodeMessenger::Answer(service, &OrderBoardHandlerService::Send);
  VodeMessenger::Answer(service, &OrderBoardHandlerService::QuickSend);
  VodeMessenger::Answer(service, &OrderBoardHandlerService::Delete);
  VodeMessenger::Answer(service, &OrderBoardHandlerService::DeleteFinish);
  VodeMessenger::Answer(service, &OrderBoardHandlerService::SpeedUp);
}

}  // namespace Com::Orvan::Vode::OrderBoard
