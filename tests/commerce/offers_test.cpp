/*
 * Checks limited offers, the piggy bank and the packs suggested on a shortage, with the products
 * that the store fixture provides. Most tests drive the game by spending: a removal through
 * CostService is what opens offers, fills the bank and makes both notice that their time has run
 * out. Skipping time alone is therefore not enough, and a spend or a refresh has to follow before
 * the state is read.
 */
#include "commerce/store_fixture.h"
#include "engine/time/clocks.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/base/time/time_sync_service.h"
#include "kernel/domain/resources/cost_service.h"
#include "offers/domain/limited_offer_service.h"
#include "offers/domain/state/player_piggy_bank.h"
#include "shop/domain/purchases/pack_lookups.h"

namespace Hearth::Testing {

namespace {

using namespace Purchase;
using namespace PiggyBank::PiggyBankState;
using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int Wood = 31001001;

class OffersTest : public StoreFixture {
 protected:
  OffersTest() { GivenTable<Csv::ItemData>("type,inventorySlot\n31001001,1"); }

  // Holds the cost plus what is to be left, then pays, so the balance ends at exactly that
  // remainder. With 5 energy left the offer opens and with 6 it does not; the default of 1000
  // stays far from a shortage.
  static void Spend(Resource cost, int64_t left = 1000) {
    Hold(cost.WithNumber(cost.resourceNumber + left));
    Singleton::Of<CostService>().Remove(cost, SpendSource::ObstacleExploit);
  }
  static void RunOutOfEnergy() { Spend(Energy(1), 5); }

  static size_t CountOpenOffers() {
    // The refresh closes offers whose time is up, so calling this also changes state and can start
    // a cooldown.
    Singleton::Of<LimitedOffer::LimitedOfferService>().RefreshOffer();
    return Player::DailyReward().GetOpenedLimitedOffers().size();
  }

  static PiggyBank::PlayerPiggyBank& Bank() { return *Player::Tracking().PiggyBank; }
};

TEST_F(OffersTest, AConditionIsMetOnlyByItsOwnKindOfResult) {
  using namespace TriggerConditionType;
  SetItem(Wood, 90);
  SetMoney(MoneyType::GEM, 10);
  Player::Tracking().AdCount = 3;
  const CostRemoveOutbound paid;
  const RewardAddOutbound rewarded;
  const auto flash = Tracking::TriggerNotice::AdvertWatched(EarnSource::AdsFlash);
  // The balances above, 10 gems, 90 wood and 3 adverts, lie on the edge of the conditions: a lack
  // at 10 gems is met and at 9 not, storage at 90 is met and at 91 not. A gem limit of -1 is met
  // by a payment at this balance, and the unknown type 99 counts as met.
  const struct {
    Tracking::TriggerNotice Notice;
    Csv::TriggerConditionData Condition;
    bool IsMet;
  } cases[] = {
      {paid, {RESOURCE_LACK, 10, 0, MoneyType::GEM}, true},
      {paid, {RESOURCE_LACK, 9, 0, MoneyType::GEM}, false},
      {paid, {RESOURCE_LACK, -1, 0, MoneyType::GEM}, true},
      {rewarded, {RESOURCE_LACK, -1}, false},
      {rewarded, {STORAGE_LACK, 90}, true},
      {rewarded, {STORAGE_LACK, 91}, false},
      {paid, {STORAGE_LACK, 1}, false},
      {flash, {ADS_VIEW, 3, 1000}, true},
      {flash, {ADS_VIEW, 3, 1030}, false},
      {flash, {ADS_VIEW, 4}, false},
      {rewarded, {ITEM_EXCHANGE}, false},
      {rewarded, {99}, true},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Singleton::Of<Tracking::TriggerConditionService>().IsConditionMet(test.Notice, test.Condition),
              test.IsMet)
        << "case " << &test - cases;
  }
}

TEST_F(OffersTest, AnOfferRunsOutCoolsDownFromWhenThatIsNoticedAndIsAnnouncedOnceAnOpening) {
  using PurchaseLimitedPackUtils::GetNewLimitedPacks;
  Spend(Energy(1), 6);
  EXPECT_EQ(CountOpenOffers(), 0);
  RunOutOfEnergy();
  Restart();
  // Takes the offers that are already open as known, so the one from before the restart is not
  // announced as new.
  PurchaseLimitedPackUtils::InitializeOpenedLimitedPacks();
  EXPECT_EQ(CountOpenOffers(), 1);
  EXPECT_THAT(GetNewLimitedPacks(), ElementsAre());

  Skip(24h);
  // The offer ended long ago, but the two hours of cooldown count from this spend, which notices
  // it. One second short of them, another spend opens nothing.
  RunOutOfEnergy();
  Skip(2h - 1s);
  RunOutOfEnergy();
  EXPECT_EQ(CountOpenOffers(), 0);
  Skip(1s);
  RunOutOfEnergy();
  EXPECT_THAT(GetNewLimitedPacks(), ElementsAre("vode_70001"));
  EXPECT_THAT(GetNewLimitedPacks(), ElementsAre());
}

TEST_F(OffersTest, AnOfferIsSoldToItsLimitEachOpeningAndToItsGroupsForGood) {
  // An opening sells two and the group three in all, so the second opening has one left and the
  // third none. The bound of 5 ends the loop if a limit fails.
  for (const int purchases : {2, 1, 0}) {
    RunOutOfEnergy();
    int bought = 0;
    for (; CountOpenOffers() > 0 && bought < 5; ++bought) Buy("vode_70001");
    EXPECT_EQ(bought, purchases);
    Skip(1h);
    // Called for its refresh: it notices that the opening is over, so that the two hours skipped
    // next cover the cooldown.
    CountOpenOffers();
    Skip(2h);
  }
}

TEST_F(OffersTest, ThePiggyBankFillsWithItsOwnMoneyAndEmptiesWhenItsSaleIsMissed) {
  const Heard popups(Signals::TriggerModalPiggyBank);
  Spend(Energy(50));
  EXPECT_EQ(Bank().State, LOCK);
  SetLevel(2);
  Spend(Energy(51));
  Spend(Gems(50));
  // Half of the energy spent goes in, rounded down: 51 gives 25. The 50 spent while locked and the
  // gems add nothing.
  EXPECT_EQ(Bank().AmountAccumulated, 25);
  Spend(Energy(500));
  EXPECT_EQ(popups.size(), 2);

  Restart();
  EXPECT_EQ(Bank().State, OFFER);
  EXPECT_EQ(Bank().AmountAccumulated, 100);
  Skip(1h);
  // The sale's hour is over, so this spend closes the missed sale, empties the bank and already
  // puts in its own half, 5.
  Spend(Energy(10));
  EXPECT_EQ(Bank().State, ACCUMULATION);
  EXPECT_EQ(Bank().AmountAccumulated, 5);
  Skip(23h);
  Spend(Energy(500));
  // A day after the series began it has ended, so the 500 no longer fill the bank.
  EXPECT_EQ(Bank().State, NOT_PURCHASED);
}

// A start with the clock set back, for longer than the sale or the series has to run, and then one with it right: the
// bank is as it was, its sale still open and its series still running.
TEST_F(OffersTest, APiggyBankOutlastsAClockSetBackAndPutRight) {
  SetLevel(2);
  Spend(Energy(10));
  Skip(23h);
  Spend(Energy(500));
  ASSERT_EQ(Bank().State, OFFER);
  const DateTime right = Now();
  Quit();
  WallClock::Set(right - 2 * 24h);
  Start();
  Spend(Energy(2));
  EXPECT_EQ(std::pair(Bank().State, Bank().AmountAccumulated), std::pair(OFFER, int64_t{100}));
  Quit();
  // Half an hour is within the sale's hour and, at 23 and a half hours, within the series' day.
  WallClock::Set(right + 30min);
  Start();
  Spend(Energy(2));
  EXPECT_EQ(std::pair(Bank().State, Bank().AmountAccumulated), std::pair(OFFER, int64_t{100}));
}

TEST_F(OffersTest, APaidBankIsAlwaysFullAndOnlyTheCurrentOneMovesTheSeriesOn) {
  const auto pays = [](const std::string& productId) {
    SetMoney(MoneyType::ENERGY, 0);
    Buy(productId);
    return MoneyOf(MoneyType::ENERGY);
  };
  EXPECT_EQ(pays("vode_30001"), 100) << "before there is a bank";
  SetLevel(2);
  Spend(Energy(10));
  // This is not the current bank, so it pays its full 200 and leaves the current one with its 5.
  EXPECT_EQ(pays("vode_30002"), 200);
  EXPECT_EQ(Bank().VodeProductId, "vode_30001");
  EXPECT_EQ(Bank().AmountAccumulated, 5);
  EXPECT_EQ(pays("vode_30001"), 100);
  EXPECT_EQ(Bank().VodeProductId, "vode_30002");
  EXPECT_EQ(Bank().AmountAccumulated, 0);
  pays("vode_30002");
  pays("vode_30001");
  EXPECT_EQ(Bank().State, ALL_PURCHASED);
}

TEST_F(OffersTest, AShortageDrawsAmongTheKindsOfPackThatHoldItAndThenKeepsItsInterval) {
  using PurchaseSuggestUtils::GetRandomPackContainItem;
  Player::DailyReward().NotBoughtIAPOncePack("vode_20005");
  EXPECT_THAT(PurchaseStarterPackUtils::GetStarterPacks(), ElementsAre());
  EXPECT_THAT(GetRandomPackContainItem(Exp(1), true), ElementsAre());
  // The empty draw for Exp must not have started the interval, or this one would be empty too. The
  // draws with false ignore the interval, and thirty of them give both kinds of pack ample chance
  // to appear.
  std::set<ProductIds> drawn{GetRandomPackContainItem(Gems(5000), true)};
  for (int draw = 0; draw < 30; ++draw) drawn.insert(GetRandomPackContainItem(Gems(5000), false));
  EXPECT_THAT(drawn, ElementsAre(ProductIds{"vode_20005"}, ProductIds{"vode_50001"}));

  Skip(299s);
  EXPECT_THAT(GetRandomPackContainItem(Energy(1), true), ElementsAre());
  Skip(1s);
  EXPECT_THAT(GetRandomPackContainItem(Energy(1), true), ElementsAre("vode_50001"));
}

TEST_F(OffersTest, TheIntervalBetweenSuggestionsIsNotLengthenedByACorrectionOfTheClock) {
  using PurchaseSuggestUtils::GetRandomPackContainItem;
  EXPECT_THAT(GetRandomPackContainItem(Energy(1), true), ElementsAre("vode_50001"));
  // The game's clock is set back when it is corrected to the server's.
  Singleton::Of<TimeManager>().Sync.ServerTimeDeltaInSeconds -= 3600;
  // On the corrected clock the interval would take 3900 seconds; 300 have to be enough.
  Skip(300s);
  EXPECT_THAT(GetRandomPackContainItem(Energy(1), true), ElementsAre("vode_50001"));
}

}  // namespace

}  // namespace Hearth::Testing
