/*
 * Carries out what the player does with a merchant's orders, and connects the merchant services to
 * the messenger. Each order request passes ValidateOrder, which refreshes the merchant and
 * requires an open visit and an order on display. Completing and deleting then go on to
 * OnOrderFinish, which shows a waiting order and may end the visit; changing an order replaces it
 * in place. MerchantService creates the orders and MerchantRewardService pays the milestones, all
 * on the PlayerMerchant kept in Player::Money().
 */
#include "orders/domain/merchants/merchant_handler.h"

#include "buildings/domain/messages.h"
#include "gamedata/tables/order_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "orders/domain/merchants/merchant_reward_service.h"
#include "orders/domain/merchants/merchant_service.h"
#include "orders/domain/quick_delivery.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "services/domain/analytics/trackers.h"
#include "services/domain/notifications/reminders.h"

namespace Com::Orvan::Vode::Merchant {

using Manager::FirebaseMerchantTracker;

namespace {

// Callers rely on success to mean that the order exists, and fetch it again without a null check.
// A result that is given no code counts as a success.
template <class Result, class Request>
Result ValidateOrder(const Request& request) {
  Result result;
  result.MerchantType = request.MerchantType;
  // Must run before the state is read: it may close a visit whose time is up, pay its milestones,
  // or open the next visit with other orders under the same ids.
  Singleton::Of<MerchantService>().Refresh(request.MerchantType);
  const auto& merchant = Player::Money().GetMerchant(request.MerchantType);
  if (merchant.State != MerchantState::OPENED) return result.WithCode(LogicCode::MERCHANT_STATE_INVALID);
  const auto order = merchant.GetOrder(request.OrderId);
  if (!order) return result.WithCode(LogicCode::MERCHANT_ORDER_NOT_FOUND);
  // Refuses orders still waiting in INITIAL as well as those already completed or deleted.
  if (order->State != MerchantOrderState::DISPLAY) return result.WithCode(LogicCode::MERCHANT_ORDER_STATE_INVALID);
  return result;
}

// Brings the next waiting order into view and returns it, and ends the visit if nothing more can be earned.
Shared<PlayerMerchantOrder> OnOrderFinish(PlayerMerchant& merchant) {
  Shared<PlayerMerchantOrder> opened;
  const auto waiting = merchant.GetFirstOrderByState(MerchantOrderState::INITIAL);
  // CreateOrder needs at least one item to choose from and throws without one, hence the HasItems
  // check.
  if (waiting && MerchantService::HasItems(merchant.MerchantType)) {
    // The new order takes the id of the waiting one, and so its place.
    opened = Singleton::Of<MerchantService>().CreateOrder(merchant.MerchantType, waiting->Id);
  }
  // Asked after the waiting order has been opened, so that the order now on display is taken into
  // account.
  if (merchant.IsMerchantDone()) {
    // Paid before Close, while this is still the visit whose completed orders are counted.
    Singleton::Of<MerchantRewardService>().TryClaimMilestoneReward(merchant);
    merchant.Close();
    VodeMessenger::PublishOutbound(MerchantCompleteOutbound{.MerchantType = merchant.MerchantType});
  }
  Singleton::Of<SnapshotService>().Save();
  return opened;
}

// `pay` takes the order's cost and returns a result code.
template <class Result, class Request, class Pay>
Result Deliver(const Request& request, Pay pay) {
  auto result = ValidateOrder<Result>(request);
  if (!result.IsSuccess()) return result;
  auto& merchant = Player::Money().GetMerchant(request.MerchantType);
  const auto order = merchant.GetOrder(request.OrderId);
  // A non-zero code ends the request with the order still on display, so the player can try again.
  if (const int code = pay(order->GetCost())) return result.WithCode(code);

  // Logged before OnOrderFinish, which may close the visit that CreatedTime belongs to.
  FirebaseMerchantTracker::LogOrderComplete(order->ItemType, order->Id, merchant.CreatedTime);
  // Must be set before OnOrderFinish, since the milestones it may pay depend on the number of
  // completed orders, this one included.
  order->State = MerchantOrderState::COMPLETED;
  result.NewlyDisplayOrder = OnOrderFinish(merchant);
  result.OrderIdComplete = request.OrderId;
  return result;
}

}  // namespace

MerchantOrderCompleteOutbound MerchantOrderService::CompleteOrder(const MerchantOrderCompleteInbound& request) {
  // Charges the order's cost as it stands. The lambda may capture by reference because Deliver
  // calls it before returning.
  return Deliver<MerchantOrderCompleteOutbound>(request, [&](const Resource& cost) {
    return Singleton::Of<CostService>().Remove(cost, SpendSource::MerchantOrderComplete, request.OrderId);
  });
}

MerchantOrderQuickCompleteOutbound MerchantOrderService::QuickCompleteOrder(
    const MerchantOrderQuickCompleteInbound& request) {
  return Deliver<MerchantOrderQuickCompleteOutbound>(request, [&](const Resource& cost) {
    // Tests the order's own cost, before QuickDelivery turns it into what is charged.
    if (!ResourceUtils::IsCanBuy({cost})) return LogicCode::NOT_ENOUGH_RESOURCES;
    return Singleton::Of<CostService>().Remove(QuickDelivery::GetCosts({cost}), SpendSource::MerchantOrderQuickComplete,
                                               request.OrderId);
  });
}

// The order is swapped, not finished, so this does not go through OnOrderFinish: no waiting order
// comes into view and the visit cannot end here.
MerchantOrderChangeOutbound MerchantOrderService::ChangeOrder(const MerchantOrderChangeInbound& request) {
  auto result = ValidateOrder<MerchantOrderChangeOutbound>(request);
  if (!result.IsSuccess()) return result;
  const int merchantType = Player::Money().GetMerchant(request.MerchantType).MerchantType;
  // Checked before the price is taken, so the player does not pay for a change that has no item to
  // offer.
  if (!MerchantService::HasItems(merchantType)) return result.WithCode(LogicCode::ITEM_NOT_FOUND);
  // at() throws for a type without a row, but an open merchant has one: Refresh locks a merchant
  // that lacks it.
  const auto& config = VodeLoader::GetCsv<Csv::MerchantConfig>().data.at(merchantType);
  const Resource price = BoostUpUtils::GetCost(config.orderChangeCost, SpendSource::MerchantOrderChange);
  if (const int code = Singleton::Of<CostService>().Remove(price, SpendSource::MerchantOrderChange, request.OrderId))
    return result.WithCode(code);

  // The old order is still on the merchant while the new item is drawn, and is then replaced under
  // the same id.
  result.NewlyDisplayOrder = Singleton::Of<MerchantService>().CreateOrder(merchantType, request.OrderId);
  result.OrderIdChange = request.OrderId;
  Singleton::Of<SnapshotService>().Save();
  return result;
}

// Costs nothing. Deleting the last order that could be earned ends the visit and pays the
// milestones reached so far.
MerchantOrderDeleteOutbound MerchantOrderService::DeleteOrder(const MerchantOrderDeleteInbound& request) {
  auto result = ValidateOrder<MerchantOrderDeleteOutbound>(request);
  if (!result.IsSuccess()) return result;

  auto& merchant = Player::Money().GetMerchant(request.MerchantType);
  const auto order = merchant.GetOrder(request.OrderId);
  FirebaseMerchantTracker::LogOrderDelete(order->ItemType, order->Id, merchant.CreatedTime);
  order->State = MerchantOrderState::DELETED;
  result.NewlyDisplayOrder = OnOrderFinish(merchant);
  result.OrderIdDelete = request.OrderId;
  return result;
}

MerchantHandler::MerchantHandler() {
  // Lets the reminder code bring the ship's visit up to date through a plain callback, without
  // calling MerchantService itself.
  Singleton::Of<Game::Scripts::LocalNotification::ReminderSources>().RefreshMerchantShip = [] {
    Singleton::Of<MerchantService>().Refresh(MerchantType::MERCHANT_SHIP);
  };
  // A new level changes which items a merchant can ask for, and a building may be the one a
  // merchant needs. RefreshAll gets the result code because failed requests must not trigger a
  // refresh.
  const auto refreshAll = [](const IVodeOutbound& result) {
    Singleton::Of<MerchantService>().RefreshAll(result.ResultCode);
  };
  VodeMessenger::SubscribeOutbound<PlayerLevelUpOutbound>(refreshAll);
  VodeMessenger::SubscribeOutbound<Building::BuildingUpgradeOutbound>(refreshAll);
  VodeMessenger::SubscribeOutbound<Building::BuildingCompleteOutbound>(refreshAll);
  VodeMessenger::SubscribeOutbound<Building::BuildingSpeedUpOutbound>(refreshAll);

  auto& orders = Singleton::Of<MerchantOrderService>();
  VodeMessenger::Answer(orders, &MerchantOrderService::CompleteOrder);
  VodeMessenger::Answer(orders, &MerchantOrderService::QuickCompleteOrder);
  VodeMessenger::Answer(orders, &MerchantOrderService::ChangeOrder);
  VodeMessenger::Answer(orders, &MerchantOrderService::DeleteOrder);

  auto& invitations = Singleton::Of<MerchantInviteService>();
  VodeMessenger::Answer(invitations, &MerchantInviteService::InviteMerchant);
  VodeMessenger::Answer(invitations, &MerchantInviteService::RefreshAllOrder);
}

}  // namespace Com::Orvan::Vode::Merchant
