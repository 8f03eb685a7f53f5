/*
 * Checks rewarded adverts, interstitials and the allowances paid for by adverts, on a game whose
 * tables the fixture's constructor writes inline. A test picks the outcome of the next advert
 * through the service switches, moves time on with Run or Skip, and then reads answer codes,
 * recorded signals or the player's state. Adverts have to be started before one can be watched,
 * whereas the tests that send an allowance's request directly mostly do without. The amounts and
 * limits expected further down largely come from the constructor's rows, so a changed row changes
 * those numbers too.
 */
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/base/time/time_sync_service.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "obstacles/domain/dynamite_explode_result.h"
#include "obstacles/domain/messages.h"
#include "production/domain/dining/messages.h"
#include "services/domain/analytics/advert_signals.h"
#include "services/domain/state/player_segment.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/adverts/ads_interstitial_manager.h"
#include "shop/domain/adverts/ads_manager.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "shop/domain/adverts/messages.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace Ads;
using namespace std::chrono_literals;
using AdsInShopConstant::ADS_DYNAMITE;
using AdsInShopConstant::ADS_ENERGY;
using Platform::AdvertOutcome;
using testing::ElementsAre;

constexpr int Stew = 31003026;

class AdvertsTest : public GameFixture {
 protected:
  // The rows give two flash views a day of 15 energy, with 600 seconds between rewards, three shop
  // adverts and one free gift of 20 energy, one dynamite and one advert at the dining table. The
  // limited offer's triggerNumber of 2 is what makes it wait for a second advert.
  AdvertsTest() {
    GivenTable<Csv::DefaultResourceConfig>("resource\ngem 10");
    GivenTable<Csv::ItemData>("type\n31003026\n34001002");
    GivenTable<Csv::FoodConfig>("foodEnergyLimit\n500");
    GivenTable<Csv::FoodData>("type,reward\n31003026,energy 10");
    GivenTable<Csv::DynamiteData>("type,energy,isInShop,cost\n34001002,5,true,gem 10");
    GivenTable<Csv::IAPProduct>("vodeProductId,storeId,price,productType\nvode_70001,offer,1,7");
    GivenTable<Csv::AdsFlashConfig>("maxStack\n2");
    GivenTable<Csv::AdsFlashRewardData>("id,regenTime,reward_1\n1,600,energy 15");
    GivenTable<Csv::AdsDiningTableConfig>("maxStack,bonusPercent,maxBonusNumber\n1,0.5,40");
    GivenTable<Csv::AdsInShopData>("id,adsMaxStack,freeMaxStack,reward\n100,3,1,energy 20\n200,1,0,item 34001002 1");
    GivenTable<Csv::IAPLimitedOfferData>(
        R"(group,countDown,groupBuyLimit,vodeProductId,reward_1,buyLimit,triggerType,triggerNumber
           1,3600,1,vode_70001,gem 100,1,1,2)");
  }

  // The half second after Init lets the first load finish. A Watch made before this is answered
  // with ADS_REWARD_NOT_READY.
  static void StartAdverts() {
    Singleton::Of<Manager::AdsManager>().Init();
    Run(0.5);
  }

  // The codes that reach the two callbacks.
  std::vector<int> Watch(AdvertOutcome outcome = AdvertOutcome::Finish) {
    std::vector<int> answers;
    _services->Switches.NextAdvert = outcome;
    auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
    // Both callbacks write to the same list, so a single element in it proves that one of the two
    // ran, and ran once.
    adverts.SetAdsListener([&](int code) { answers.push_back(code); }, [&](int code) { answers.push_back(code); });
    adverts.ShowAds(Manager::AdsRewardPlacement::FLASH_ADS, EarnSource::AdsFlash, 1);
    Run(0.5);
    return answers;
  }

  // Claims the reward by message without showing an advert, so it tests the allowance alone. A
  // code of 0 is success.
  static int Flash(int rewardId = 1) {
    return Send<AdsDailyViewOutbound>(AdsDailyViewInbound{.RewardId = rewardId, .FeatureType = FeatureType::ADS_FLASH})
        .ResultCode;
  }
  // The advert and the gift share an id but are counted apart: in one day the first succeeds three
  // times and the second once.
  static int ShopAdvert() { return Send<AdsInShopViewOutbound>(AdsInShopViewInbound{.Id = ADS_ENERGY}).ResultCode; }
  static int ShopGift() { return Send<AdsFreeInShopGetOutbound>(AdsFreeInShopGetInbound{.Id = ADS_ENERGY}).ResultCode; }
};

TEST_F(AdvertsTest, EveryShowingGetsOneAnswerAndOnlyAFinishedOneCounts) {
  const Heard views(Signals::AdsView);
  EXPECT_THAT(Watch(), ElementsAre(LogicCode::ADS_REWARD_NOT_READY));
  StartAdverts();
  EXPECT_THAT(Watch(AdvertOutcome::Skip), ElementsAre(LogicCode::ADS_REWARD_DISPLAY_FAILED));
  EXPECT_THAT(Watch(AdvertOutcome::FailDisplay), ElementsAre(LogicCode::ADS_REWARD_DISPLAY_FAILED));
  EXPECT_THAT(Watch(), ElementsAre(LogicCode::SUCCESS));
  EXPECT_EQ(Player::Tracking().AdCount, 1);
  // Four showings were asked for: one too early, one skipped, one that failed to display and one
  // finished. Just the last is counted and signalled.
  ASSERT_EQ(views.size(), 1);
  EXPECT_EQ(views[0].Placement, "flash_ads");
}

// A second tap before the advert covers the screen must not take the reward from the advert that the player watches.
TEST_F(AdvertsTest, AnAdvertAskedForWhileOneIsShowingLeavesTheShowingOnesRewardAlone) {
  StartAdverts();
  const Heard<AdsRewardReceiveOutbound> rewards;
  std::vector<std::string> answers;
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  const auto ask = [&](const std::string& placement, EarnSource source) {
    // The placement is copied into the callbacks because they may run later, during Run, and the
    // copy tells which request an answer belongs to.
    adverts.SetAdsListener(
        [&answers, placement](int code) { answers.push_back(fmt::format("{} {}", placement, code)); },
        [&answers, placement](int code) { answers.push_back(fmt::format("{} {}", placement, code)); });
    adverts.ShowAds(placement, source, 1);
  };
  _services->Switches.NextAdvert = AdvertOutcome::Finish;
  ask(Manager::AdsRewardPlacement::FLASH_ADS, EarnSource::AdsFlash);
  // Nothing runs between the two requests, so the second arrives while the first advert is still
  // up. Its refusal therefore comes first in the list.
  ask(Manager::AdsRewardPlacement::ENERGY_SHOP, EarnSource::AdsInShop);
  Run(0.5);
  EXPECT_THAT(answers, ElementsAre(fmt::format("energy_shop {}", LogicCode::ADS_REWARD_NOT_READY), "flash_ads 0"));
  ASSERT_EQ(rewards.size(), 1);
  // If the second request had replaced the first one's details, the reward would carry energy_shop
  // and AdsInShop here.
  EXPECT_EQ(rewards[0].Placement, "flash_ads");
  EXPECT_EQ(rewards[0].Source, EarnSource::AdsFlash);
}

TEST_F(AdvertsTest, AFailedLoadIsTriedAgainAndOnlyTheRunsFirstAdvertSetsThePlayersValue) {
  _services->Switches.HasNoAdvertFill = true;
  _services->Switches.AdvertRevenue = 0.01;
  StartAdverts();
  _services->Switches.HasNoAdvertFill = false;
  // There is fill again, but the failed load has not been retried yet, so there is still nothing
  // to show. Five more seconds are enough for the retry.
  EXPECT_THAT(Watch(), ElementsAre(LogicCode::ADS_REWARD_NOT_READY));
  Run(5);
  // Raised after the retry and before the showing: the player's value stays at 0.01, so the later
  // revenue does not replace it.
  _services->Switches.AdvertRevenue = 0.5;
  EXPECT_THAT(Watch(), ElementsAre(LogicCode::SUCCESS));
  EXPECT_EQ(Player::Segment().AdeCPM, 0.01);
}

TEST_F(AdvertsTest, AnOfferForTwoAdvertsOpensOnTheSecond) {
  StartAdverts();
  Watch();
  EXPECT_TRUE(Player::DailyReward().GetOpenedLimitedOffers().empty());
  Watch();
  EXPECT_EQ(Player::DailyReward().GetOpenedLimitedOffers().size(), 1);
}

TEST_F(AdvertsTest, InterstitialsWaitAfterARewardAndSpareBeginnersAndPayers) {
  StartAdverts();
  Player::Tracking().AgeInGame = 100;
  SetLevel(10);
  Watch();
  const auto& interstitials = Singleton::Of<Manager::AdsInterstitialManager>();
  // The wait is 180 seconds from the reward. The half second that Watch runs on after it still
  // leaves 179 seconds short of that.
  Skip(179s);
  EXPECT_FALSE(interstitials.IsAdsAvailable());
  Skip(1s);
  EXPECT_TRUE(interstitials.IsAdsAvailable());
  SetLevel(9);
  EXPECT_FALSE(interstitials.IsAdsAvailable());
  // Level 10 is put back first, so that the refusal after it can come from the purchase alone.
  SetLevel(10);
  Player::Tracking().IAPCount = 1;
  EXPECT_FALSE(interstitials.IsAdsAvailable());
}

TEST_F(AdvertsTest, TheWaitForAnInterstitialAfterARewardIsNotLengthenedByACorrectionOfTheClock) {
  StartAdverts();
  Player::Tracking().AgeInGame = 100;
  SetLevel(10);
  Watch();
  // Measured on the game's clock, the wait would now take 3600 + 180 = 3780 seconds. That 180 are
  // enough shows that the correction does not count.
  Singleton::Of<TimeManager>().Sync.ServerTimeDeltaInSeconds -= 3600;
  Skip(180s);
  EXPECT_TRUE(Singleton::Of<Manager::AdsInterstitialManager>().IsAdsAvailable());
}

TEST_F(AdvertsTest, AnInterstitialIsShownWhenTheGateOpensAndAnotherIsLoadedAfterIt) {
  StartAdverts();
  Player::Tracking().AgeInGame = 100;
  SetLevel(10);
  Watch();
  auto& interstitials = Singleton::Of<Manager::AdsInterstitialManager>();
  // Listening starts after Watch, so the rewarded view is not among these.
  const Heard views(Signals::AdsView);
  const auto show = [&] {
    _services->Switches.NextAdvert = AdvertOutcome::Finish;
    interstitials.ShowAds(Manager::AdsInterPlacement::OBSTACLE_EXPLOIT);
    Run(0.5);
  };
  // Its first loading waits for the manager's tick.
  Run(12);
  // With the 12 seconds just run, about 162 have passed since the reward, which is too early. The
  // 30 skipped next bring it past 180.
  Skip(150s);
  show();
  EXPECT_TRUE(views.empty());
  Skip(30s);
  show();
  ASSERT_EQ(views.size(), 1);
  EXPECT_EQ(views[0].Placement, "obstacle_exploit");
  EXPECT_EQ(views[0].Format, "interstitial");
  EXPECT_EQ(views[0].Revenue, 0);
  // Straight after a showing nothing more is shown. It takes another 180 seconds, and by then a
  // new interstitial has been loaded.
  show();
  EXPECT_EQ(views.size(), 1);
  Skip(180s);
  show();
  EXPECT_EQ(views.size(), 2);
  // The one counted is the rewarded advert from the start; the two interstitials add nothing.
  EXPECT_EQ(Player::Tracking().AdCount, 1);
}

TEST_F(AdvertsTest, AnInterstitialIsLoadedAtTheFirstTickAlsoWhenTheClockIsThenCorrectedBack) {
  StartAdverts();
  Watch();
  int loads = 0;
  Singleton::Of<Platform::Adverts>().Events(Platform::AdFormat::Interstitial).Loaded.Add([&](const auto&) { ++loads; });
  // The game's clock is set back when it is corrected to the server's after start-up.
  Singleton::Of<TimeManager>().Sync.ServerTimeDeltaInSeconds -= 3600;
  // Were the tick timed by the corrected clock, the load would be an hour away. Exactly one is
  // expected, so the correction must not cause a second either.
  Run(12.5);
  EXPECT_EQ(loads, 1);
}

TEST_F(AdvertsTest, TheDailyAllowancesRunOutSurviveARestartAndReturnAtMidnight) {
  // The table has no reward 7, so the claim is refused, and both flash views are still there for
  // the first day.
  EXPECT_EQ(Flash(7), LogicCode::ADS_REWARD_NOT_FOUND);
  for (int day = 1; day <= 2; ++day) {
    SetMoney(MoneyType::ENERGY, 0);
    EXPECT_THAT((std::vector{Flash(), Flash(), Flash()}), ElementsAre(0, 0, LogicCode::ADS_OUT_OF_STACK));
    EXPECT_THAT((std::vector{ShopGift(), ShopAdvert(), ShopAdvert(), ShopAdvert()}), testing::Each(0));
    Restart();
    EXPECT_EQ(Flash(), LogicCode::ADS_OUT_OF_STACK);
    EXPECT_EQ(ShopAdvert(), LogicCode::ADS_OUT_OF_STACK);
    EXPECT_EQ(ShopGift(), LogicCode::ADS_FREE_OUT_OF_STACK);
    // Two flash rewards of 15 and four shop rewards of 20 make 110. The refused claims, before and
    // after the restart, add nothing to it.
    EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 2 * 15 + 4 * 20);
    // Goes to one second past the next midnight, so the second round needs the allowances to be
    // back.
    Skip(TimeManager::GetMidnightTimeOfCurrent() + 24h + 1s - Now());
  }
}

TEST_F(AdvertsTest, ADaysFlashAdvertsAreItsGroupsMaximumWhateverRestartsOrAFullStackOvernight) {
  // A refused claim uses nothing, so the stack is full overnight. The next day still allows two
  // views, not two more on top.
  Flash(7);
  Skip(TimeManager::GetMidnightTimeOfCurrent() + 24h + 1s - Now());
  EXPECT_THAT((std::vector{Flash(), Flash(), Flash()}), ElementsAre(0, 0, LogicCode::ADS_OUT_OF_STACK));
  Restart();
  StartAdverts();
  EXPECT_EQ(Flash(), LogicCode::ADS_OUT_OF_STACK);

  AdsDailyWithRegenTime& flash = Player::DailyReward().AdsFlash;
  // The refresh needs the group that the player had before, so the exchange keeps it while setting
  // the new one.
  const int previous = std::exchange(Player::Segment().Group, Segment::SegmentGroup::Rest);
  flash.RefreshAdsStackBySegment(FeatureType::ADS_FLASH, previous);
  // The new group's maximum of 14, less the two views already used today.
  EXPECT_EQ(flash.StackNumber, 14 - 2);
}

TEST_F(AdvertsTest, ARewardCoolsDownAfterItHasPaid) {
  const auto isCooling = [] { return Player::DailyReward().AdsFlash.IsInRewardCooldown(FeatureType::ADS_FLASH, 1); };
  EXPECT_FALSE(isCooling());
  Flash();
  Skip(599s);
  EXPECT_TRUE(isCooling());
  Skip(1s);
  EXPECT_FALSE(isCooling());
}

TEST_F(AdvertsTest, AnotherSegmentsShopAllowanceIsLessWhatWasUsedToday) {
  ShopGift();
  for (int view = 0; view < 3; ++view) ShopAdvert();
  AdsInShop& shop = Player::DailyReward().AdsInShop;
  // No view is added between the switches, so each refresh has to reckon with the same use of the
  // day and not with what the group before it had left.
  for (const auto [group, left] : {std::pair{3, 3}, {2, 1}, {1, 0}}) {
    Player::Segment().Group = group;
    shop.RefreshAdsStackBySegment();
    EXPECT_EQ(shop.GetAdsStack(ADS_ENERGY, false), left) << group;
  }
}

TEST_F(AdvertsTest, DynamiteByAdvertCostsOnlyTheAllowance) {
  const AdsDynamiteViewInbound request{.Id = ADS_DYNAMITE, .PlacePosition = {2, 3}};
  EXPECT_EQ(Send<AdsDynamiteViewOutbound>(request).ExplodeResult->Position, Cell(2, 3));
  // The player starts with 10 gems and the dynamite's price is 10, so a purchase would have left
  // none.
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 10);
  EXPECT_EQ(Send<AdsDynamiteViewOutbound>(request).ResultCode, LogicCode::ADS_OUT_OF_STACK);
}

TEST_F(AdvertsTest, AMealWithAnAdvertThatIsNotAllowedIsNotEaten) {
  SetItem(Stew, 2);
  const Item::FoodEatInbound meal{.ItemTypes = {Stew}, .IsViewAds = true};
  EXPECT_TRUE(Send<Item::FoodEatOutbound>(meal).IsSuccess());
  EXPECT_EQ(Send<Item::FoodEatOutbound>(meal).ResultCode, LogicCode::ADS_OUT_OF_STACK);
  // The first meal takes one stew and the table's single advert. The second is refused before it
  // takes the other stew.
  EXPECT_EQ(ItemsOf(Stew), 1);
}

}  // namespace

}  // namespace Hearth::Testing
