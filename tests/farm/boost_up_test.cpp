/*
 * Checks the timed boosts through their activation request: when one may start, how it ends, and
 * what it does to prices and to the ranking factor. The tests give the boost table a single row,
 * so the kind on offer is known, then send requests and move the clock. Prices are compared with
 * and without a running boost, and one is confirmed by a purchase.
 */
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "production/domain/boost_up/messages.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace BoostUp;
using namespace std::chrono_literals;

class BoostUpTest : public GameFixture {
 protected:
  static void GivenKind(const std::string& row) {
    GivenTable<Csv::BoostUpData>(
        "boostUpType,cost,durationInSecond,cooldownInSecond,percentAfterDiscount,levelRequirement\n" + row);
  }
  static int Activate() { return Send<BoostUpActiveOutbound>(BoostUpActiveInbound()).ResultCode; }
};

TEST_F(BoostUpTest, OneStartsEachDayOnceItsLevelAndCooldownAllow) {
  // The row asks for level 3 and gives 600 seconds of boost with a cooldown of 172800 seconds,
  // which is 48 hours.
  GivenKind("2,gem 1,600,172800,80,3");
  EXPECT_EQ(Activate(), LogicCode::BOOST_UP_NOT_ACTIVATING);
  SetLevel(3);
  EXPECT_EQ(Activate(), LogicCode::SUCCESS);
  const DateTime started = Now();
  Restart();
  EXPECT_EQ(Activate(), LogicCode::BOOST_UP_ACTIVATING);
  Skip(601s);
  EXPECT_EQ(Activate(), LogicCode::BOOST_UP_ALREADY_ACTIVATED);
  EXPECT_FALSE(Player::DailyReward().PlayerDailyBoostUp.GetActivatingBoostUp());
  // The cooldown counts from the start of the boost, not from its end. Exactly 48 hours after the
  // start is still refused, and one second more is enough.
  Skip(started + 48h - Now());
  EXPECT_EQ(Activate(), LogicCode::BOOST_UP_NOT_ACTIVATING);
  Skip(1s);
  EXPECT_EQ(Activate(), LogicCode::SUCCESS);
}

// An update of the game that drops the running kind must not keep every later day from starting one.
TEST_F(BoostUpTest, AKindDroppedFromTheTableWhileRunningIsClosedAndHoldsUpNoLaterDay) {
  GivenKind("2,gem 1,600,0,80,");
  EXPECT_EQ(Activate(), LogicCode::SUCCESS);
  GivenKind("1,energy 1,600,0,80,");
  Skip(24h);
  // The first request of the later day meets the vanished kind and closes it with an error; the
  // second can then start the new one.
  EXPECT_EQ(Activate(), LogicCode::INVALID_BOOST_UP_TYPE);
  EXPECT_EQ(Activate(), LogicCode::SUCCESS);
  EXPECT_EQ(Player::DailyReward().PlayerDailyBoostUp.GetActivatingBoostUp()->Type, BoostUpType::BOOST_UP_ENERGY);
}

TEST_F(BoostUpTest, OnlyItsMoneyAndTheListedSourcesAreDiscountedRoundingUp) {
  GivenKind("2,gem 1,600,0,80,");
  EXPECT_THAT(BoostUpUtils::GetCost(Gems(15), SpendSource::ItemBuy), IsResource(Gems(15)));
  Activate();
  // At 80 percent, 15 gems become 12, 7 become 5.6 and so 6, and 1 becomes 0.8 and so 1. The last
  // two rows keep their price.
  const std::tuple<Resource, SpendSource, int> cases[] = {
      {Gems(15), SpendSource::ItemBuy, 12},           {Gems(7), SpendSource::CraftSpeedUp, 6},
      {Gems(1), SpendSource::MerchantInvite, 1},      {Gems(10), SpendSource::BuildingResourceSpeedUp, 10},
      {Energy(10), SpendSource::ObstacleExploit, 10},
  };
  for (const auto& [cost, source, price] : cases) {
    EXPECT_THAT(BoostUpUtils::GetCost(cost, source), IsResource(cost.WithNumber(price)));
  }
  EXPECT_EQ(BoostUpUtils::GetBoostUpRankingFactor(), 1);
}

TEST_F(BoostUpTest, TheGemKindLowersThePriceOfMissingItemsRoundingUp) {
  GivenKind("2,gem 1,600,0,50,");
  GivenTable<Csv::ItemBuyCostData>("itemType,reward\n31001001,gem 5");
  const std::vector<Resource> wood = {Resource::Item(31001001, 3)};
  Hold(Gems(20));
  EXPECT_EQ(ResourceUtils::GetGemPrice(wood), 15);
  Activate();
  // Rounding follows the sum: 3 times 5 is 15, half is 7.5, so 8. Rounding per piece would give 9.
  EXPECT_EQ(ResourceUtils::GetGemPrice(wood), 8);
  // Read after the activation, so that the boost's own gem is not counted in the purchase.
  const int64_t gems = MoneyOf(MoneyType::GEM);
  EXPECT_EQ(Send<Item::ItemBuyOutbound>(Item::ItemBuyInbound{.BuyResources = wood}).ResultCode, 0);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), gems - 8);
}

TEST_F(BoostUpTest, TheChampionKindNeedsAnOpenEvent) {
  GivenKind("3,,600,0,150,");
  EXPECT_EQ(Activate(), LogicCode::BOOST_UP_NOT_ACTIVATING);
  ScheduleEvent(16, 1, Now(), Now() + 24h);
  EXPECT_EQ(Activate(), LogicCode::SUCCESS);
  EXPECT_EQ(BoostUpUtils::GetBoostUpRankingFactor(), 1.5f);
}

}  // namespace

}  // namespace Hearth::Testing
