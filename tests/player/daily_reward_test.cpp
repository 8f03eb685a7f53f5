#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "player/domain/state/player_daily_reward.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace std::chrono_literals;
using DailyRewardTest = GameFixture;

TEST_F(DailyRewardTest, AFinishedRowOrCycleStaysOnShowUntilTheNextClaim) {
  const struct {
    int Claimed;
    bool HasClaimedToday;
    int Shown, ToClaim, RowStart;
  } cases[] = {
      {0, false, 0, 1, 0}, {7, true, 7, -1, 0}, {7, false, 7, 8, 7}, {28, true, 28, -1, 21}, {28, false, 0, 1, 0}};
  for (const auto& expected : cases) {
    PlayerDailyReward daily;
    daily.CheckInClaimedDay = expected.Claimed;
    if (expected.HasClaimedToday) daily.CheckInLastClaimTime = Now();
    EXPECT_EQ(std::tuple(daily.GetCheckInClaimedDay(), daily.GetCheckInDayToClaim(), daily.GetCheckInDay(0)),
              std::tuple(expected.Shown, expected.ToClaim, expected.RowStart));
  }
}

TEST_F(DailyRewardTest, AOneTimePackReturnsAfterTheIntervalOfItsOutcome) {
  GivenTable<Csv::IAPOneTimePack>(
      "vodeProductId,intervalBetweenBought,intervalBetweenNotBought,levelRequirement\npack,600,60,2");
  PlayerDailyReward& daily = Player::DailyReward();
  EXPECT_FALSE(daily.IsCanTriggerIAPOneTimePack("pack"));
  SetLevel(2);
  daily.NotBoughtIAPOncePack("pack");
  Skip(60s);
  EXPECT_TRUE(daily.IsCanTriggerIAPOneTimePack("pack"));
  daily.BoughtIAPOncePack("pack");
  Skip(599s);
  EXPECT_FALSE(daily.IsCanTriggerIAPOneTimePack("pack"));
  Skip(1s);
  EXPECT_TRUE(daily.IsCanTriggerIAPOneTimePack("pack"));
}

TEST_F(DailyRewardTest, ASelectionPackStaysOpenForItsIntervalUnlessBought) {
  GivenTable<Csv::IAPSelectionPack>("type,vodeProductIds,intervalInSeconds\nstarter,small&large,3600");
  PlayerDailyReward& daily = Player::DailyReward();
  EXPECT_FALSE(daily.IsCanTriggerIAPSelectionPack("other"));
  daily.NotBoughtIAPOncePack("starter");
  Skip(3600s);
  EXPECT_TRUE(daily.IsCanTriggerIAPSelectionPack("large"));
  Skip(1s);
  EXPECT_FALSE(daily.IsCanTriggerIAPSelectionPack("large"));
  daily.BoughtIAPOncePack("starter");
  EXPECT_FALSE(daily.IsCanTriggerIAPSelectionPack("large"));
}

TEST_F(DailyRewardTest, TheFreeDynamiteReturnsAtMidnight) {
  GivenTable<Csv::DynamiteData>("type,isDailyFree\n34001001,true\n34001002,false");
  PlayerDailyReward& daily = Player::DailyReward();
  EXPECT_FALSE(daily.IsDynamiteFreeClaim(34001002));
  daily.DynamiteClaimTimes[34001001] = Now();
  EXPECT_FALSE(daily.IsDynamiteFreeClaim(34001001));
  Skip(15h);
  EXPECT_TRUE(daily.IsDynamiteFreeClaim(34001001));
}

}  // namespace

}  // namespace Hearth::Testing
