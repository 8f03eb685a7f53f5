/*
 * Tests the daily order board: orders dealt by slot, points and milestones earned by delivery,
 * replacement of deleted orders, and the start of a new day. The board is part of the player's
 * saved daily state and is brought up to date by a refresh, which is why tests skip time or move
 * the clock and then refresh. Some tests quit and start the game again around a clock change, to
 * see what the saved day keeps. Orders are dealt by chance, so most checks use ranges or compare
 * with what was dealt.
 */
#include "engine/time/clocks.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "orders/domain/board/messages.h"
#include "orders/domain/board/order_board_service.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace OrderBoard;
using namespace std::chrono_literals;

constexpr int BoardBuilding = 21704010;

class OrderBoardTest : public GameFixture {
 protected:
  OrderBoardTest() {
    // Each level type has its own points for a requirement, 10, 20 or 30, and its own wait after a
    // deletion, 300, 600 or 900 seconds.
    GivenTable<Csv::OrderBoardConfig>(R"(orderLimit,buildingId,levelType,levelFactor,intervalInSeconds
      7,21704010,0,10,300
      ,,1,20,600
      ,,2,30,900)");
    // Item 5 needs level 9, so it must not turn up in the orders of a new player.
    GivenTable<Csv::OrderBoardItemData>(
        "type,factor,timeValue,levelRequirement\n1,1,1,1\n2,1,2,1\n3,1,3,1\n4,1,4,1\n5,1,5,9");
    GivenTable<Csv::OrderBoardMilestoneData>("id,targetPoint,reward_1\n1,5,gem 1\n2,10,gem 2\n3,9000,gem 3");
    GivenTable<Csv::SpeedUpCostData>("startTime,endTime,cost\n0,10,gem 0\n11,2147483647,gem 4");
  }

  static PlayerOrderBoard& Board() { return Player::DailyReward().PlayerOrderBoard; }
  static void Refresh() { Singleton::Of<OrderBoardService>().Refresh(); }
  static void Open() {
    OwnBuilding(BoardBuilding, {});
    Refresh();
  }
  static OrderBoardSendOutbound Deliver(int orderId) {
    std::ranges::for_each(Board().GetOrder(orderId)->GetCosts(), Hold);
    return Send<OrderBoardSendOutbound>(OrderBoardSendInbound{.OrderId = orderId});
  }
  static int Delete(int orderId) {
    return Send<OrderBoardDeleteOutbound>(OrderBoardDeleteInbound{.OrderId = orderId}).ResultCode;
  }
};

TEST_F(OrderBoardTest, ADayIsDealtBySlotFromWhatThePlayersLevelAllows) {
  // Without the building the board stays locked and refuses requests.
  Refresh();
  EXPECT_TRUE(Board().IsLock());
  EXPECT_EQ(Delete(0), LogicCode::ORDER_BOARD_STATE_INVALID);

  Open();
  ASSERT_EQ(Board().Orders.size(), 7u);
  for (const auto& [id, order] : Board().Orders) {
    const auto types = order->GetRequirementTypes();
    // Slots 0 to 2 are of level 0, 3 to 5 of level 1, and 6 of level 2.
    EXPECT_EQ(order->Level, id / 3);
    EXPECT_THAT(std::set(types.begin(), types.end()).size(), testing::AnyOf(order->Level + 1, order->Level + 2));
    EXPECT_THAT(types, testing::Each(testing::Lt(5)));
    // For example, a level 1 order with three requirements is worth 3 x 20 = 60 points.
    EXPECT_EQ(order->GetPoints(), std::ssize(types) * 10 * (order->Level + 1));
  }
}

TEST_F(OrderBoardTest, ItemNumbersRoundAsSinglePrecisionDoes) {
  EXPECT_EQ(OrderBoardService::CalculateItemNumber({.factor = 6, .timeValue = 0.1f, .levelRequirement = {1}}, 1), 2);
  EXPECT_EQ(OrderBoardService::CalculateItemNumber({.factor = 1, .timeValue = 30, .levelRequirement = {1}}, 1), 1);
}

TEST_F(OrderBoardTest, ADeliveryPaysOneMilestoneAndDealsWhilePointsAreLacking) {
  Open();
  const auto first = Deliver(0);
  // The first delivery brings at least 10 points, which passes the targets 5 and 10 at once, yet
  // only one milestone is paid. The second one waits for the next delivery.
  EXPECT_THAT(first.MilestoneRewards, AreResources({Gems(1)}));
  EXPECT_TRUE(first.HasNewOrder);

  SetMoney(MoneyType::ORDER_BOARD_POINT, 8900);
  const auto second = Deliver(0);
  EXPECT_THAT(second.MilestoneRewards, AreResources({Gems(2)}));
  // The points are still short of 9000, but the six other orders are worth at least 2 x 10 + 3 x
  // 40 + 90 = 230, enough to get there, and no replacement is dealt.
  EXPECT_FALSE(second.HasNewOrder);
  EXPECT_EQ(Deliver(0).ResultCode, LogicCode::ORDER_BOARD_ORDER_STATE_INVALID);

  Restart();
  EXPECT_EQ(Board().GetOrder(0)->State, OrderBoardOrderState::COMPLETED);
  Skip(24h);
  Refresh();
  EXPECT_EQ(std::pair(Board().ClaimedMilestone, MoneyOf(MoneyType::ORDER_BOARD_POINT)), std::pair(0, int64_t{0}));
  EXPECT_EQ(Board().GetOrder(0)->State, OrderBoardOrderState::DOING);
}

// A start with the clock a day or more behind, and then one with it right again on the same day: the day's points and
// milestones are the board's still. A day that really follows still begins.
TEST_F(OrderBoardTest, TheDaysPointsOutlastAClockSetBackAndPutRight) {
  Open();
  Deliver(0);
  const auto today = [] { return std::pair(Board().ClaimedMilestone, MoneyOf(MoneyType::ORDER_BOARD_POINT)); };
  // Copies the costs out, so that they can be compared after the game has been restarted.
  const auto dealt = [] {
    std::vector<Resource> costs;
    for (const auto& [id, order] : Board().Orders) std::ranges::copy(order->GetCosts(), std::back_inserter(costs));
    return costs;
  };
  const auto earned = today();
  const auto orders = dealt();
  ASSERT_EQ(earned.first, 1);
  const DateTime right = Now();
  // The longer step makes sure that more than one day back is also no new day.
  for (const TimeSpan back : {TimeSpan(24h), TimeSpan(9 * 24h)}) {
    Quit();
    WallClock::Set(right - back);
    Start();
    Refresh();
    EXPECT_EQ(today(), earned);
    Quit();
    WallClock::Set(right);
    Start();
    Refresh();
    EXPECT_EQ(today(), earned);
    // The orders are compared only with the clock right again; while it is behind, the test asks
    // just for the points and milestones.
    EXPECT_THAT(dealt(), AreResources(orders));
  }
  Skip(24h);
  Refresh();
  EXPECT_EQ(today(), std::pair(0, int64_t{0}));

  // A day begun with the clock years ahead gives way at the next midnight once the clock is right.
  Quit();
  WallClock::Set(MakeDateTime(2099, 1, 1));
  Start();
  Refresh();
  // The new day started without milestones, so this delivery claims the one that is looked for
  // below.
  Deliver(0);
  Quit();
  WallClock::Set(right + 24h);
  Start();
  Refresh();
  // Going back from 2099 does not start a day at once: the claimed milestone is still there until
  // the next midnight has passed.
  EXPECT_EQ(today().first, 1);
  Skip(24h);
  Refresh();
  EXPECT_EQ(today(), std::pair(0, int64_t{0}));
}

TEST_F(OrderBoardTest, QuickSendNeedsTheSumOfAllShortfalls) {
  GivenTable<Csv::ItemBuyCostData>("itemType,reward\n1,gem 30\n2,gem 50");
  Open();
  // Wants three of item 1 and one of item 2. With one of item 1 held, the price is 2 x 30 + 50 =
  // 110 gems, so 100 are too few.
  Board().GetOrder(0)->Requirements = {{0, {0, 1, 3}}, {1, {1, 2, 1}}};
  SetItem(1, 1);
  Hold(Gems(100));
  const OrderBoardQuickSendInbound request{.OrderId = 0};
  EXPECT_EQ(Send<OrderBoardQuickSendOutbound>(request).ResultCode, LogicCode::NOT_ENOUGH_RESOURCES);
  // The refusal must not take the item that is already there.
  EXPECT_EQ(ItemsOf(1), 1);

  Hold(Gems(110));
  const auto sent = Send<OrderBoardQuickSendOutbound>(request);
  EXPECT_EQ(ItemsOf(1), 0);
  // All 110 gems are spent, so what remains is the milestone reward of this delivery.
  EXPECT_EQ(MoneyOf(MoneyType::GEM), ResourceUtils::CountItem(sent.MilestoneRewards));
}

TEST_F(OrderBoardTest, ADeletedOrderIsReplacedAfterItsWaitOrForGems) {
  Open();
  Delete(0);
  Delete(3);
  EXPECT_EQ(Delete(3), LogicCode::ORDER_BOARD_ORDER_STATE_INVALID);
  EXPECT_EQ(Delete(99), LogicCode::ORDER_BOARD_ORDER_NOT_FOUND);
  // Order 0 is of level 0 and waits 300 seconds; order 3 is of level 1 and waits 600, so it is
  // only halfway.
  Skip(300s);
  Refresh();
  EXPECT_EQ(Board().GetOrder(0)->State, OrderBoardOrderState::DOING);
  EXPECT_EQ(Board().GetOrder(3)->State, OrderBoardOrderState::DELETING);

  // The 300 seconds left fall in the cost row that starts at 11, hence 4 gems; up to 10 seconds
  // would be free.
  Hold(Gems(4));
  EXPECT_TRUE(Send<OrderBoardSpeedUpOutbound>(OrderBoardSpeedUpInbound{.OrderId = 3}).IsSuccess());
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
  EXPECT_EQ(Board().GetOrder(3)->State, OrderBoardOrderState::DOING);
}

}  // namespace

}  // namespace Hearth::Testing
