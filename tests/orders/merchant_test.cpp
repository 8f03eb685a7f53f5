/*
 * Takes a visiting merchant through its cycle: a visit opens with a few orders on display,
 * deliveries reveal further ones, and the milestones reached are paid when the visit ends. After
 * that a cooldown runs until the next visit, or gems shorten it. State moves on through both
 * requests and refreshes, so tests skip time and then call one or the other. Each test starts with
 * the building owned and a first visit open.
 */
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/order_tables.h"
#include "gamedata/tables/player_tables.h"
#include "orders/domain/merchants/merchant_service.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace Merchant;
using namespace std::chrono_literals;

class MerchantTest : public GameFixture {
 protected:
  MerchantTest() {
    // A visit lasts an hour and the cooldown half an hour. Of its four orders two are displayed at
    // a time, so orders 2 and 3 start hidden.
    GivenTable<Csv::MerchantConfig>(
        "merchantType,durationInSeconds,cooldownInSeconds,orderLimit,orderDisplay,orderChangeCost,buildingId\n"
        "0,3600,1800,4,2,gem 2,21702010");
    GivenTable<Csv::MerchantItemData>("merchantType,type,timeValue\n0,1,10\n,2,20\n,3,30\n,4,360");
    // Milestone 2 asks for three rewards of tier 1, but that tier has only two below. Each is
    // given once and the third draw brings nothing, hence one of item 11 and one of item 12.
    GivenTable<Csv::MerchantRewardMilestoneData>(
        "merchantType,milestone,rewardTier,reward_1\n0,1,,exp 50\n,2,1&1&1,gem 7\n,4,,gem 90");
    GivenTable<Csv::MerchantRewardData>(
        "merchantType,id,tier,itemType,numberMin,numberMax,rate\n0,1,1,11,1,1,1\n,2,1,12,1,1,1");
    GivenTable<Csv::PlayerLevelData>("level,expRequired\n1,0\n2,10\n3,1000");
    GivenTable<Csv::SpeedUpCostData>("startTime,endTime,cost\n0,10,gem 0\n11,2147483647,gem 4");
  }

  void SetUp() override {
    Start();
    OwnBuilding(21702010, {});
    Refresh();
  }

  static PlayerMerchant& Ship() { return Player::Money().MerchantShip; }
  static void Refresh() { Singleton::Of<MerchantService>().Refresh(MerchantType::MERCHANT_SHIP); }
  static MerchantOrderCompleteOutbound Deliver(int orderId) {
    // Grants the exact cost first, so a refusal comes from the state of the order or the visit and
    // not from missing items.
    Hold(Ship().GetOrder(orderId)->GetCost());
    return Send<MerchantOrderCompleteOutbound>(MerchantOrderCompleteInbound{.OrderId = orderId});
  }
  static int Invite() { return Send<MerchantInviteOutbound>(MerchantInviteInbound{}).ResultCode; }
};

TEST_F(MerchantTest, AVisitEndsOnceNothingMoreCanBeEarned) {
  EXPECT_EQ(Deliver(2).ResultCode, LogicCode::MERCHANT_ORDER_STATE_INVALID);
  EXPECT_EQ(Deliver(0).NewlyDisplayOrder->Id, 2);
  EXPECT_EQ(Deliver(2).NewlyDisplayOrder->Id, 3);
  EXPECT_THAT(Ship().GetOrderItemTypes(), testing::UnorderedElementsAre(1, 2, 3, 4));
  // Two deliveries have reached milestone 2, but its gems wait for the end of the visit.
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);

  Restart();
  const Heard<MerchantCompleteOutbound> visits;
  // With orders 0 and 2 delivered and 1 deleted, at most three deliveries are possible. Milestone
  // 4 is out of reach and 2 is already reached, so the visit ends here with order 3 still open.
  Send<MerchantOrderDeleteOutbound>(MerchantOrderDeleteInbound{.OrderId = 1});
  EXPECT_EQ(visits.size(), 1u);
  EXPECT_EQ(Ship().State, MerchantState::CLOSED);
  EXPECT_EQ(std::tuple(MoneyOf(MoneyType::GEM), ItemsOf(11), ItemsOf(12)), std::tuple(7, 1, 1));
}

TEST_F(MerchantTest, ALevelUpDuringThePaymentLosesNoMilestoneAndOpensOneVisit) {
  Deliver(0);
  Deliver(1);
  // Two hours cover the visit of 3600 seconds and the cooldown of 1800. The refresh then has to
  // pay the old visit and open the next; the 50 exp paid first pass the 10 needed for level 2.
  Skip(2h);
  Refresh();
  EXPECT_EQ(Player::Money().Level, 2);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 7);
  EXPECT_EQ(Ship().CreatedTime, Now());
  EXPECT_FALSE(Ship().Milestones.at(2)->IsMilestoneClaim());
}

TEST_F(MerchantTest, AMerchantWhoHasLeftReturnsAfterTheCooldownOrForGems) {
  EXPECT_EQ(Invite(), LogicCode::MERCHANT_STATE_INVALID);
  Skip(1h);
  // The delivery itself notices that the hour is over, with no refresh before it.
  EXPECT_EQ(Deliver(0).ResultCode, LogicCode::MERCHANT_STATE_INVALID);
  EXPECT_EQ(Invite(), LogicCode::NOT_ENOUGH_RESOURCES);
  Hold(Gems(4));
  EXPECT_EQ(Invite(), 0);

  Send<MerchantRefreshAllOutbound>(MerchantRefreshAllInbound{});
  Skip(30min);
  Refresh();
  EXPECT_EQ(Ship().State, MerchantState::OPENED);
}

TEST_F(MerchantTest, AChangeReusesAnItemWhenAllAreUsedAndIsRefusedUnpaidWhenThereIsNone) {
  Deliver(0);
  Deliver(1);
  Hold(Gems(4));
  // All four items are used by now, so the new order has to repeat one.
  const MerchantOrderChangeInbound change{.OrderId = 2};
  EXPECT_GT(Send<MerchantOrderChangeOutbound>(change).NewlyDisplayOrder->ItemNumber, 0);

  GivenTable<Csv::MerchantItemData>("merchantType");
  EXPECT_FALSE(Send<MerchantOrderChangeOutbound>(change).IsSuccess());
  // Only the first change was paid: 4 - 2 = 2.
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 2);
}

TEST_F(MerchantTest, QuickDeliveryBuysOnlyWhatHasAPrice) {
  *Ship().GetOrder(0) = {0, MerchantOrderState::DISPLAY, 1, 8};
  // Seven of the eight wanted are held, so one is missing. Without a price it cannot be bought,
  // although there are gems; at 3 gems it leaves 5 - 3 = 2.
  SetItem(1, 7);
  Hold(Gems(5));
  const MerchantOrderQuickCompleteInbound request{.OrderId = 0};
  EXPECT_EQ(Send<MerchantOrderQuickCompleteOutbound>(request).ResultCode, LogicCode::NOT_ENOUGH_RESOURCES);

  GivenTable<Csv::ItemBuyCostData>("itemType,reward\n1,gem 3");
  EXPECT_TRUE(Send<MerchantOrderQuickCompleteOutbound>(request).IsSuccess());
  EXPECT_EQ(std::pair(ItemsOf(1), MoneyOf(MoneyType::GEM)), std::pair(int64_t{0}, int64_t{2}));
}

}  // namespace

}  // namespace Hearth::Testing
