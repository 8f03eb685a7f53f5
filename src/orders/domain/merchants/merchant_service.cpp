/*
 * Runs the visits of merchants: when they open and close, and which orders they bring. Refresh
 * moves a merchant between locked, open and closed by its building, its times and the items
 * available, and OpenMerchant fills a visit with orders and rewards. Orders are sized by
 * OrderScale, so that a quick item is asked for in larger numbers than a slow one.
 * MerchantInviteService lets the player cut the wait short or close a visit early. All of it works
 * on the PlayerMerchant in Player::Money().
 */
#include "orders/domain/merchants/merchant_service.h"

#include "engine/core/random.h"
#include "gamedata/tables/order_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "orders/domain/merchants/merchant_reward_service.h"
#include "production/domain/speed_up_cost.h"
#include "world/domain/island_buildings.h"
#include "world/domain/state/map_constant.h"

namespace Com::Orvan::Vode::Merchant {

namespace {

using MerchantItem = Csv::MerchantItemData::MerchantItem;
// Quickest to make first.
using Items = std::vector<MerchantItem>;

// An order is worth this share of the slowest item's making time.
constexpr float LeastOrderShare = 0.125f;
constexpr float GreatestOrderShare = 0.25f;

// A merchant type without entries gives an empty list. The player's level is read on each call, so
// the list can change between two orders.
Items ItemsFor(int merchantType, const std::vector<int>& askedTypes) {
  const auto& table = VodeLoader::GetCsv<Csv::MerchantItemData>();
  return table.GetEntryCollection(merchantType)
             ? table.GetMerchantItems(merchantType, Player::Money().Level, askedTypes)
             : Items{};
}

// Once each item is on an order, items may repeat. The result is therefore empty just when the
// merchant has no items at all, which is what HasItems tests.
Items UnusedItems(const PlayerMerchant& merchant) {
  const Items unused = ItemsFor(merchant.MerchantType, merchant.GetOrderItemTypes());
  return unused.empty() ? ItemsFor(merchant.MerchantType, {}) : unused;
}

// What sizes an order: where easy items end and hard ones begin, and how much making time to ask for.
struct OrderScale {
  // Relies on the items being sorted by making time. For times 10, 20, 40 and 80 the median is 40,
  // and the order time lies between 10 and 20. An empty list makes at() throw.
  explicit OrderScale(const Items& items)
      : MedianTimeValue(items.at(items.size() / 2).timeValue),
        OrderTimeValue(
            Random::Range(LeastOrderShare * items.back().timeValue, GreatestOrderShare * items.back().timeValue)) {}

  // Must stay declared before OrderTimeValue: members are initialised in this order, so at()
  // rejects an empty list before back() is called on it.
  float MedianTimeValue;
  float OrderTimeValue;
};

// An easy or a hard item, with even chances while there are both.
MerchantItem SelectItem(const Items& items, float medianTimeValue) {
  const bool isEasy = Random::Range(0, 2) == 1;
  Items side = items;
  // Keeps the items at or below the median for easy, those above it for hard.
  std::erase_if(side, [&](const MerchantItem& item) { return (item.timeValue <= medianTimeValue) != isEasy; });
  // One side can be empty, as when all times are equal or its items are used up; then the whole
  // list is drawn from.
  return Random::Pick(side.empty() ? items : side);
}

Shared<PlayerMerchantOrder> DisplayOrder(PlayerMerchant& merchant, int orderId, const OrderScale& scale) {
  const MerchantItem item = SelectItem(UnusedItems(merchant), scale.MedianTimeValue);
  // For an order time of 18, an item of 10 gives 1.8 and so 2, while one of 80 gives 0 and is
  // raised to 1 below. A time of 0 is kept out of the division.
  const int number = item.timeValue > 0 ? RoundToInt(scale.OrderTimeValue / item.timeValue) : 0;
  const auto order = MakeShared<PlayerMerchantOrder>(
      PlayerMerchantOrder{orderId, MerchantOrderState::DISPLAY, item.type, std::max(number, 1)});
  // Added at once, so that the next draw sees this item as used.
  merchant.AddOrder(order);
  return order;
}

}  // namespace

void MerchantService::RefreshAll(int logicCode) {
  if (logicCode != LogicCode::SUCCESS) return;
  Refresh(MerchantType::MERCHANT_SHIP);
  Refresh(MerchantType::MERCHANT_BUTLER);
}

void MerchantService::Refresh(int merchantType) {
  auto& rewards = Singleton::Of<MerchantRewardService>();
  auto& merchant = Player::Money().GetMerchant(merchantType);
  // A payment can raise the player's level, which refreshes the merchants while this one's visit is being ended.
  if (rewards.IsPaying(merchant)) return;
  const auto* config = VodeLoader::GetCsv<Csv::MerchantConfig>().data.Find(merchant.MerchantType);
  if (!config ||
      Building::PlayerBuildingCountExtension::CountBuilding(Map::MapConstant::HOME_MAP_ID, config->buildingId) < 1) {
    return merchant.Lock();
  }

  const DateTime now = TimeManager::Time();
  const TimeSpan cooldown = Seconds(config->cooldownInSeconds);
  // A merchant that was locked may come at once; a closed one waits for its cooldown.
  DateTime nextVisit = merchant.State == MerchantState::LOCKED ? now : merchant.CompletedTime + cooldown;
  if (merchant.State == MerchantState::OPENED) {
    const DateTime departure = merchant.CreatedTime + Seconds(config->durationInSeconds);
    if (now < departure) return;
    // Has to come before OpenMerchant, which replaces the milestones and the orders they are
    // counted from.
    rewards.TryClaimMilestoneReward(merchant);
    // Counted from when the visit was due to end, not from when this is noticed. Opened at 12:00
    // for one hour with a cooldown of two, the next visit is due at 15:00; a refresh at 16:00
    // opens it straight away.
    nextVisit = departure + cooldown;
  }
  if (now >= nextVisit && HasItems(merchant.MerchantType)) {
    OpenMerchant(merchant);
  } else {
    // Reached on each refresh during the cooldown too, so Close() is called again on a merchant
    // that is already closed.
    merchant.Close();
  }
}

bool MerchantService::HasItems(int merchantType) { return !ItemsFor(merchantType, {}).empty(); }

void MerchantService::OpenMerchant(PlayerMerchant& merchant) {
  const auto& config = VodeLoader::GetCsv<Csv::MerchantConfig>().data.at(merchant.MerchantType);
  merchant.Open();
  // One scale serves all orders shown at the opening, although the unused items shrink with each.
  // The merchant must have items by now, as both callers check.
  const OrderScale scale(UnusedItems(merchant));
  for (int id = 0; id < config.orderDisplay; ++id) DisplayOrder(merchant, id, scale);
  // With orderDisplay 3 and orderLimit 10, ids 0 to 2 are on display and 3 to 9 are placeholders,
  // which get an item when their turn comes.
  for (int id = config.orderDisplay; id < config.orderLimit; ++id) {
    merchant.AddOrder(MakeShared<PlayerMerchantOrder>(PlayerMerchantOrder{.Id = id}));
  }
  Singleton::Of<MerchantRewardService>().CreateReward(merchant);
}

Shared<PlayerMerchantOrder> MerchantService::CreateOrder(int merchantType, int orderId) {
  auto& merchant = Player::Money().GetMerchant(merchantType);
  // The scale is worked out anew from the items unused now. Callers must check HasItems first, and
  // save afterwards.
  return DisplayOrder(merchant, orderId, OrderScale(UnusedItems(merchant)));
}

MerchantInviteOutbound MerchantInviteService::InviteMerchant(const MerchantInviteInbound& request) {
  MerchantInviteOutbound result{.MerchantType = request.MerchantType};
  auto& service = Singleton::Of<MerchantService>();
  // If the next visit is already due, this opens it, and the invitation is then refused without a
  // charge.
  service.Refresh(request.MerchantType);
  auto& merchant = Player::Money().GetMerchant(request.MerchantType);
  if (merchant.State != MerchantState::CLOSED) return result.WithCode(LogicCode::MERCHANT_STATE_INVALID);
  if (!MerchantService::HasItems(merchant.MerchantType)) return result.WithCode(LogicCode::ITEM_NOT_FOUND);
  const int cooldown = VodeLoader::GetCsv<Csv::MerchantConfig>().data.at(merchant.MerchantType).cooldownInSeconds;
  // Priced from the end of the last visit and the full cooldown. All other checks come first, so a
  // refused invitation costs nothing.
  const Resource price = SpeedUpCost::GetBoostUpCost(merchant.CompletedTime, cooldown, SpendSource::MerchantInvite);
  if (const int code = Singleton::Of<CostService>().Remove(price, SpendSource::MerchantInvite))
    return result.WithCode(code);

  service.OpenMerchant(merchant);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

MerchantRefreshAllOutbound MerchantInviteService::RefreshAllOrder(const MerchantRefreshAllInbound& request) {
  Singleton::Of<MerchantService>().Refresh(request.MerchantType);
  auto& merchant = Player::Money().GetMerchant(request.MerchantType);
  if (merchant.State != MerchantState::OPENED)
    return Refuse<MerchantRefreshAllOutbound>(LogicCode::MERCHANT_STATE_INVALID);

  // Closes the visit without dealing orders or claiming milestones here; the next visit comes
  // through Refresh or an invitation.
  merchant.Close();
  Singleton::Of<SnapshotService>().Save();
  return {};
}

}  // namespace Com::Orvan::Vode::Merchant
