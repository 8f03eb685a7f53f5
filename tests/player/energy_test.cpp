/*
 * Checks how energy regenerates, is spent and is bought. Two values in Player::Money() carry the
 * state: the balance and the moment at which the running interval began. HoldEnergy sets both, a
 * message or a service call then changes them, and MoneyOf and SinceRegen read them back. The
 * tests on wrong clocks also quit and start the game with the clock moved in between, because
 * saved moments are corrected at load.
 */
#include "buildings/domain/messages.h"
#include "buildings/domain/state/player_building_inventory.h"
#include "engine/time/clocks.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "production/domain/state/player_building_craft.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace Money;
using namespace std::chrono_literals;

class EnergyTest : public GameFixture {
 protected:
  // One point per 300 seconds for money type 1. The table has no other row, which is why asking
  // for gems later fails.
  EnergyTest() { GivenTable<Csv::MoneyRegenData>("moneyType,moneyRegenInterval\n1,300"); }

  // Replaces the balance instead of adding to it, so table-driven tests can call it for each case.
  // The regeneration time is set after the balance and therefore has the last word. A negative
  // sinceRegen puts the start into the future.
  static void HoldEnergy(int64_t number, TimeSpan sinceRegen) {
    Hold(Energy(number));
    Player::Money().SetRegenTime(MoneyType::ENERGY, Now() - sinceRegen);
  }
  static TimeSpan SinceRegen() { return Now() - Player::Money().GetOrCreateRegenTime(MoneyType::ENERGY); }
};

TEST_F(EnergyTest, RegeneratesByWholeIntervalsUpToTheCap) {
  // Whole intervals are paid and the rest is carried: 1000 s are 3 × 300 + 100, so 40 becomes 43
  // with 100 s left. At 48 ten points are due but the cap of 50 takes two, and just their 600 s
  // are used up, leaving 2400 s. A refusal, whether too early, from a start in the future or above
  // the cap, changes neither balance nor start.
  const struct {
    int64_t Held;
    TimeSpan Elapsed;
    int Code;
    int64_t Energy;
    TimeSpan Carried;
  } cases[] = {
      {40, 1000s, LogicCode::SUCCESS, 43, 100s},
      {48, 3000s, LogicCode::SUCCESS, 50, 2400s},
      {40, 299s, LogicCode::MONEY_REGEN_INTERVAL_NOT_REACHED, 40, 299s},
      {40, -1000s, LogicCode::MONEY_REGEN_INTERVAL_NOT_REACHED, 40, -1000s},
      {120, 1000s, LogicCode::MONEY_REGEN_ALREADY_MAX, 120, 1000s},
  };
  for (const auto& expected : cases) {
    HoldEnergy(expected.Held, expected.Elapsed);
    EXPECT_EQ(Send<MoneyRegenOutbound>(MoneyRegenInbound{.MoneyType = MoneyType::ENERGY}).ResultCode, expected.Code);
    EXPECT_EQ(MoneyOf(MoneyType::ENERGY), expected.Energy);
    EXPECT_EQ(SinceRegen(), expected.Carried);
  }
  const auto gems = Send<MoneyRegenOutbound>(MoneyRegenInbound{.MoneyType = MoneyType::GEM});
  EXPECT_EQ(gems.ResultCode, LogicCode::MONEY_REGEN_TYPE_NOT_FOUND);
  // The answer names the requested type even when it is a refusal.
  EXPECT_EQ(gems.MoneyType, MoneyType::GEM);
}

// A reward or a cost of energy first adds the points that are due, and says so, since the counter shows only what it
// is told of: after a long pause it would otherwise show the points regenerated meanwhile as missing.
TEST_F(EnergyTest, PointsThatARewardOrACostRegeneratesFirstAreAnnounced) {
  std::vector<int64_t> announced;
  SubscriptionBag subscriptions;
  subscriptions.On<MoneyRegenOutbound>([&](const MoneyRegenOutbound& result) {
    // A refused regeneration is not counted, so the list holds just the points that were really
    // added.
    if (result.IsSuccess()) announced.push_back(result.AddedAmount);
  });
  // 1000 s make three points due: 10 + 3 + 5 = 18 for the reward and 10 + 3 - 2 = 11 for the cost.
  HoldEnergy(10, 1000s);
  Singleton::Of<RewardService>().Add(Energy(5), EarnSource::MerchantMilestoneClaim);
  EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 18);
  HoldEnergy(10, 1000s);
  Singleton::Of<CostService>().Remove(Energy(2), SpendSource::ObstacleExploit);
  EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 11);
  // After 100 s nothing is due, so neither this cost nor the gem reward may add an entry; the list
  // stays at the two threes.
  HoldEnergy(10, 100s);
  Singleton::Of<CostService>().Remove(Energy(2), SpendSource::ObstacleExploit);
  Singleton::Of<RewardService>().Add(Gems(2), EarnSource::MerchantMilestoneClaim);
  EXPECT_THAT(announced, testing::ElementsAre(3, 3));
}

TEST_F(EnergyTest, OnlyTheSpendThatLeavesTheCapRestartsTheInterval) {
  // From 50 the spend leads below the cap, so the wait for the next point begins now. From 40 an
  // interval is already running and keeps its 100 s; from 60 the balance is still 55, above the
  // cap, and the start is left alone.
  for (const auto& [held, since] : {std::pair{50, 0s}, {40, 100s}, {60, 100s}}) {
    HoldEnergy(held, 100s);
    Singleton::Of<CostService>().Remove(Energy(5), SpendSource::ObstacleExploit);
    EXPECT_EQ(SinceRegen(), since) << held;
  }
}

TEST_F(EnergyTest, OnlyAFinishedBuildingThatRaisesTheCapRestartsTheInterval) {
  using namespace Building;
  constexpr int House = 21000010;
  GivenTable<Csv::BuildingData>("type,buildingMaxEnergyBonus\n21000010,5\n21001010,0");
  HoldEnergy(10, 100s);
  // Three messages that must not touch the interval: a failed construction, a building whose bonus
  // is 0, and an upgrade that has not finished. The messages are published directly, so no
  // building has to be placed.
  VodeMessenger::PublishOutbound(BuildingConstructOutbound{.Type = House}.WithCode(LogicCode::FAILED));
  VodeMessenger::PublishOutbound(BuildingConstructOutbound{.Type = 21001010});
  VodeMessenger::PublishOutbound(BuildingUpgradeOutbound{.Type = House, .IsDone = false});
  EXPECT_EQ(SinceRegen(), 100s);
  VodeMessenger::PublishOutbound(BuildingUpgradeOutbound{.Type = House, .IsDone = true});
  EXPECT_EQ(SinceRegen(), 0s);
}

// Energy spent while the clock is a day behind does not refill when the clock is right again.
TEST_F(EnergyTest, TimeThatRanBackwardsEarnsNothing) {
  HoldEnergy(50, 0s);
  // The spend below leaves the cap and so begins an interval at a moment one day too early. Taken
  // at face value, the 24 hours skipped after Quit would be worth 86400 / 300 = 288 points and
  // fill the energy to its cap.
  Skip(-24h);
  Singleton::Of<CostService>().Remove(Energy(50), SpendSource::ObstacleExploit);
  Run(1);
  Quit();
  // The clock is put right while the game is not running, so the jump has to be dealt with at the
  // next start.
  Skip(24h);
  Start();
  Send<MoneyRegenOutbound>(MoneyRegenInbound{.MoneyType = MoneyType::ENERGY});
  EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 0);
  // One second more than an interval, which earns exactly one point and shows that regeneration
  // has resumed.
  Skip(301s);
  Send<MoneyRegenOutbound>(MoneyRegenInbound{.MoneyType = MoneyType::ENERGY});
  EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 1);
}

// A game played with the clock decades ahead regenerates again as soon as the clock is right.
TEST_F(EnergyTest, ASavedStartInTheFutureIsBroughtBackToNowAtLoad) {
  HoldEnergy(50, 0s);
  // Kept so that the clock can later return to the same moment.
  const DateTime now = Now();
  Quit();
  WallClock::Set(MakeDateTime(2099, 1, 1));
  Start();
  Singleton::Of<CostService>().Remove(Energy(50), SpendSource::ObstacleExploit);
  // Besides the energy, a check-in, a building and a craft job get a start in 2099, so that the
  // load has moments in several parts of the save to bring back.
  Player::DailyReward().CheckInLastClaimTime = Now();
  const auto building = OwnBuilding(21000010, {2, 2});
  building->StartTime = Now();
  // A job of a recipe that the table has, which the load keeps.
  GivenTable<Csv::CraftingItemData>("craftingId\n1");
  building->Crafts.push_back(
      MakeShared<Craft::PlayerBuildingCraft>(Craft::PlayerBuildingCraft{.CraftingId = 1, .StartTime = Now()}));
  Quit();
  WallClock::Set(now);
  Start();
  EXPECT_THAT(_log.Lines, testing::Contains(testing::HasSubstr("saved moments were later than now")));
  // If the start stayed in 2099 the elapsed time would be negative, and no point would come until
  // then.
  EXPECT_LT(SinceRegen(), 1s);
  // Looked up anew, since the pointer taken before Quit belongs to the earlier run.
  const auto& loaded = Player::Building().BuildingInMap.at({2, 2});
  // Taking the latest of the three is enough: if even that is not after now, none of them is.
  EXPECT_LE(std::max({Player::DailyReward().CheckInLastClaimTime, loaded->StartTime, loaded->Crafts.at(0)->StartTime}),
            Now());
  Skip(301s);
  Send<MoneyRegenOutbound>(MoneyRegenInbound{.MoneyType = MoneyType::ENERGY});
  EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 1);
}

TEST_F(EnergyTest, BoughtEnergyMayExceedTheCap) {
  GivenTable<Csv::EnergyBuyCostData>("id,reward,cost\n1,energy 100,gem 8");
  // With 0 s elapsed no regenerated point can mix into the sums: 20 + 100 = 120, well above the
  // cap of 50. The 10 gems pay for one purchase of 8, and the 2 left are too few for another.
  HoldEnergy(20, 0s);
  Hold(Gems(10));
  EXPECT_EQ(Send<EnergyBuyOutbound>(EnergyBuyInbound{.Id = 2}).ResultCode, LogicCode::INVALID_INPUT_DATA);
  EXPECT_THAT(Send<EnergyBuyOutbound>(EnergyBuyInbound{.Id = 1}).Reward.value(), IsResource(Energy(100)));
  EXPECT_EQ(Send<EnergyBuyOutbound>(EnergyBuyInbound{.Id = 1}).ResultCode, LogicCode::NOT_ENOUGH_RESOURCES);
  EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 120);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 2);
}

}  // namespace

}  // namespace Hearth::Testing
