/*
 * Checks what comes back with time: check-in days, shop packs, the free dynamite and the daily
 * refills. The tests give the tables their rows, record a claim or a purchase at the current
 * moment, move the clock and ask the same state again. Two kinds of rule must be kept apart: packs
 * count elapsed seconds, while daily things go by the calendar date.
 */
#include "buildings/domain/state/player_building_resource.h"
#include "engine/time/clocks.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/minigame_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "minigames/domain/games/mini_game_service.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace std::chrono_literals;
using DailyRewardTest = GameFixture;

TEST_F(DailyRewardTest, AFinishedRowOrCycleStaysOnShowUntilTheNextClaim) {
  // Rows have 7 days and a cycle has 28. With 7 claimed today, the full row stays on show (row
  // start 0) and -1 says that nothing can be claimed; on a later day, day 8 is due and the row
  // starts after 7. With 28 claimed, the last row stays until that day is over, then the count
  // wraps to 0 and day 1 is due.
  const struct {
    int Claimed;
    bool HasClaimedToday;
    int Shown, ToClaim, RowStart;
  } cases[] = {{0, false, 0, 1, 0}, {0, true, 0, -1, 0},    {7, true, 7, -1, 0},
               {7, false, 7, 8, 7}, {28, true, 28, -1, 21}, {28, false, 0, 1, 0}};
  for (const auto& expected : cases) {
    PlayerDailyReward daily;
    daily.CheckInClaimedDay = expected.Claimed;
    // Without this the claim time keeps its initial value, which counts as not today.
    if (expected.HasClaimedToday) daily.CheckInLastClaimTime = Now();
    EXPECT_EQ(std::tuple(daily.GetCheckInClaimedDay(), daily.GetCheckInDayToClaim(), daily.GetCheckInDay(0)),
              std::tuple(expected.Shown, expected.ToClaim, expected.RowStart));
  }
}

TEST_F(DailyRewardTest, AOneTimePackReturnsAfterTheIntervalOfItsOutcome) {
  // Two waits for one pack: 600 seconds after a purchase, 60 after it was declined. It also needs
  // level 2, hence the refusal before SetLevel.
  GivenTable<Csv::IAPOneTimePack>(
      "vodeProductId,intervalBetweenBought,intervalBetweenNotBought,levelRequirement\npack,600,60,2");
  PlayerDailyReward& daily = Player::DailyReward();
  EXPECT_FALSE(daily.IsCanTriggerIAPOneTimePack("pack"));
  SetLevel(2);
  daily.NotBoughtIAPOncePack("pack");
  Skip(60s);
  EXPECT_TRUE(daily.IsCanTriggerIAPOneTimePack("pack"));
  daily.BoughtIAPOncePack("pack");
  // The end of the interval is inclusive: after 599 seconds the pack is held back, at exactly 600
  // it returns. The 60 seconds above work the same way.
  Skip(599s);
  EXPECT_FALSE(daily.IsCanTriggerIAPOneTimePack("pack"));
  Skip(1s);
  EXPECT_TRUE(daily.IsCanTriggerIAPOneTimePack("pack"));
}

TEST_F(DailyRewardTest, ASelectionPackStaysOpenForItsIntervalUnlessBought) {
  // The interval means the opposite of the one-time pack's: it is how long the offer stays open,
  // not how long it stays away. The offer is recorded under its type, "starter", but asked for by
  // product, "large", which is found through the row's product list.
  GivenTable<Csv::IAPSelectionPack>("type,vodeProductIds,intervalInSeconds\nstarter,small&large,3600");
  PlayerDailyReward& daily = Player::DailyReward();
  EXPECT_FALSE(daily.IsCanTriggerIAPSelectionPack("other"));
  daily.NotBoughtIAPOncePack("starter");
  Skip(3600s);
  EXPECT_TRUE(daily.IsCanTriggerIAPSelectionPack("large"));
  // Open at 3600 seconds, closed at 3601: the last second still belongs to the offer.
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
  // Fewer than 24 hours, so the claim returns because the date changes and not because a full day
  // has passed. The fixture's clock must stand at 9:00 or later for these 15 hours to cross
  // midnight.
  Skip(15h);
  EXPECT_TRUE(daily.IsDynamiteFreeClaim(34001001));
}

// A day whose first refill came at midnight exactly gets no second one later that day.
TEST_F(DailyRewardTest, WhatRefillsEachDayRefillsOnceOnADayThatBeganWithARefill) {
  GivenTable<Csv::AdsDiningTableConfig>("maxStack,bonusPercent,maxBonusNumber\n1,0.5,40");
  GivenTable<Csv::AdsInShopData>("id,adsMaxStack,freeMaxStack,reward\n100,3,1,energy 20");
  GivenTable<Csv::MiniGameConfig>("maxAdsStack,freeDaily\n1,money 5 2");
  PlayerDailyReward& daily = Player::DailyReward();
  Building::PlayerBuildingResource resource;
  resource.Data.stack = 3;
  // Each entry brings its own way to refill, use up and count, so that one loop can treat four
  // unrelated stores alike. UseUp takes the stock down to 0 and leaves the moment of the refill as
  // it was. The functions hold references to daily and resource, so both must outlive the loops.
  const struct {
    const char* Name;
    std::function<void()> Refill, UseUp;
    std::function<int64_t()> Left;
  } cases[] = {
      {"an advert's views", [&] { daily.AdsDiningTable.RefreshAdsStack(FeatureType::ADS_DINING_TABLE); },
       [&] { daily.AdsDiningTable.StackNumber = 0; }, [&] { return daily.AdsDiningTable.StackNumber; }},
      {"the shop's adverts", [&] { daily.AdsInShop.RefreshAdsStack(); }, [&] { daily.AdsInShop.StackNumbers[100] = 0; },
       [&] { return daily.AdsInShop.StackNumbers[100]; }},
      {"free tickets", [] { Singleton::Of<MiniGame::MiniGameService>().Refresh(); }, [] { SetMoney(5, 0); },
       [] { return MoneyOf(5); }},
      {"a building's stacks", [&] { resource.ResetIfNewDay(); }, [&] { resource.Claim(); },
       [&] { return static_cast<int64_t>(resource.NumberStack); }},
  };
  // Exactly 0:00 of the next day, the one moment of a date that has no time of day to tell it from
  // the bare date.
  WallClock::Set(DateOf(Now()) + 24h);
  for (const auto& refill : cases) {
    refill.Refill();
    EXPECT_GT(refill.Left(), 0) << refill.Name;
    refill.UseUp();
  }
  // Still the same date, so the refills below must leave the used-up stocks at 0.
  Skip(1h);
  for (const auto& refill : cases) {
    refill.Refill();
    EXPECT_EQ(refill.Left(), 0) << refill.Name;
  }
}

}  // namespace

}  // namespace Hearth::Testing
