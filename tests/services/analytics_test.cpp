/*
 * Checks what the trackers report by reading the journal of the local services, where entries are
 * selected by service and kind. A test sets up tables, money or counters, triggers the trackers by
 * a direct call or a published signal, and compares names and parameters in the order they were
 * sent. The counters kept in the player's tracking state decide which milestones appear, so they
 * have to be set before the signal goes out.
 */
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/base/time/time_sync_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/state/player_auth.h"
#include "services/domain/analytics/advert_signals.h"
#include "services/domain/analytics/milestones.h"
#include "services/domain/analytics/trackers.h"
#include "services/domain/state/player_tracking.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace Manager;
using testing::ElementsAre;

class AnalyticsTest : public GameFixture {
 protected:
  std::vector<std::string> NamesSentTo(const std::string& service, const std::string& kind = "event") const {
    std::vector<std::string> names;
    for (const auto& entry : _services->Journal.Select(service, kind)) names.push_back(entry.Name);
    return names;
  }
};

TEST_F(AnalyticsTest, AResourceEventCarriesItsSourceTheBalanceAndTheOpenEvent) {
  // Hold adds three gems without a journal entry. The five earned next make remaining_value 8, so
  // the balance is the one after the earning.
  Hold(Gems(3));
  Singleton::Of<RewardService>().Add(Gems(5), EarnSource::QuestCompleted);
  // The event opens between the two rewards: the first reports empty event fields, the second
  // carries event 4. The source IAPProductBuy also turns the name into buy_resource and passes the
  // product on as source_id.
  ScheduleEvent(16, 4, StartTime, StartTime + std::chrono::hours(1));
  Singleton::Of<RewardService>().Add(Gems(1), EarnSource::IAPProductBuy, std::string("vode_20001"));

  const auto events = _services->Journal.Select("analytics");
  ASSERT_THAT(NamesSentTo("analytics"), ElementsAre("earn_resource", "buy_resource"));
  EXPECT_EQ(events[0].Parameters, (Platform::AnalyticsParameters{{"item_category", 0},
                                                                 {"item_name", "money"},
                                                                 {"item_id", 2},
                                                                 {"source", "QuestCompleted"},
                                                                 {"source_id", {}},
                                                                 {"value", 5},
                                                                 {"remaining_value", 8},
                                                                 {"event_name", ""},
                                                                 {"event_id", ""},
                                                                 {"event_date_start", ""},
                                                                 {"event_date_end", ""}}));
  EXPECT_THAT(events[1].Parameters,
              testing::IsSupersetOf(Platform::AnalyticsParameters{
                  {"source_id", "vode_20001"}, {"event_id", 4}, {"event_date_start", 1772442000}}));
  // The key joins the event's type 16 and its id 4; a reward gained while the event was open was
  // enough to record it.
  EXPECT_TRUE(Player::Money().EventJoinStates.contains("16_4"));
}

TEST_F(AnalyticsTest, EveryTenthBuildingActionOrCompletedQuestIsAMilestoneUpToFifty) {
  // Showing a quest does not count, while completing one and moving a building do, so 30 rounds
  // make 60. Milestones fall at 10, 20, 30, 40 and 50, which is five, and 60 adds none.
  for (int round = 0; round < 30; ++round) {
    FirebaseQuestTracker::LogQuest(100100100, 1, HomeIsland, FirebaseQuestTracker::Show);
    FirebaseQuestTracker::LogQuest(100100100, 1, HomeIsland, FirebaseQuestTracker::Complete);
    FirebaseBuildingTracker::LogBuilding(21000010, HomeIsland, FirebaseBuildingTracker::Move);
  }
  EXPECT_EQ(Player::Tracking().NumberBuildingQuestTrackingEvent, 60);
  ASSERT_EQ(NamesSentTo("attribution").size(), 5);
  EXPECT_EQ(NamesSentTo("attribution").back(), "af_building_quest_event_50_count");
  EXPECT_EQ(NamesSentTo("milestones"), NamesSentTo("attribution"));
}

TEST_F(AnalyticsTest, AnAdvertReportsItsNumberUpToTenAndItsTier) {
  // A revenue of 0.45 misses the 0.5 of the first tier but reaches the 0.4 of the second, so it is
  // reported as top 20. The later 0.01 is under the lowest bound, 0.1, and gets no tier.
  GivenTable<Csv::IAARevenueTier>("country,top10,top20,top30,top40,top50\nUS,0.5,0.4,0.3,0.2,0.1");
  Player::Auth().CountryCode = "US";
  Singleton::Of<NimbrelTracking>();
  Singleton::Of<ByteBrewManager>().Init();
  // A second Init must not make the manager report twice; the milestones below would otherwise be
  // doubled.
  Singleton::Of<ByteBrewManager>().Init();
  // The count is set by hand: at 10 the numbered milestone is still sent, at 11 just the plain
  // one.
  Player::Tracking().AdCount = 10;
  VodeMessenger::Publish(Signals::AdsView, {.Revenue = 0.45});
  Player::Tracking().AdCount = 11;
  VodeMessenger::Publish(Signals::AdsView, {.Revenue = 0.01});
  EXPECT_THAT(NamesSentTo("analytics"),
              ElementsAre("ad_impression", "ad_revenue_one_day_top_20_percent", "ad_impression"));
  EXPECT_THAT(NamesSentTo("milestones"), ElementsAre("af_ad_complete", "af_ad_complete_10_times",
                                                     "ad_revenue_one_day_top_20_percent", "af_ad_complete"));
}

TEST_F(AnalyticsTest, APurchaseIsReportedFromItsReceiptAndABadOneFailsOnlyItsEvent) {
  GivenTable<Csv::IAPProduct>("vodeProductId,storeId,price,productType\nvode_10001,store.gems,4.99,1");
  // The receipt is JSON whose Payload is itself JSON in a string, so it has to be parsed twice to
  // reach the order and its signature.
  Platform::StoreProduct product{.Id = "vode_10001",
                                 .LocalizedPrice = 4.99,
                                 .CurrencyCode = "USD",
                                 .Receipt = R"({"Payload":"{\"json\":\"order\",\"signature\":\"signed\"}"})"};
  Singleton::Of<AppsFlyerManager>().ValidateAndSendIAPEvent(product);
  Singleton::Of<ByteBrewManager>().SendIAPEvent(product);
  EXPECT_EQ(_services->Journal.Select("attribution", "purchase").at(0).Parameters,
            (Platform::AnalyticsParameters{
                {"purchase_data", "order"}, {"signature", "signed"}, {"price", "4.99"}, {"currency", "USD"}}));

  // Without a Payload the event is dropped and one error recorded, and the purchase sent before it
  // stays the sole one.
  product.Receipt = "{}";
  Singleton::Of<ByteBrewManager>().SendIAPEvent(product);
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_THAT(NamesSentTo("milestones", "purchase"), ElementsAre("vode_10001"));
}

TEST_F(AnalyticsTest, UserPropertiesAreFirstSetAfterAboutHalfAMinute) {
  Singleton::Of<NimbrelTracking>();
  // The game's clock is set back when it is corrected to the server's after start-up.
  Singleton::Of<TimeManager>().Sync.ServerTimeDeltaInSeconds -= 3600;
  // Nothing is sent by 24 seconds and all sixteen properties are by 36. A deadline taken from the
  // game's clock before it was set back would still be an hour away, so the wait must not depend
  // on that clock.
  Run(24);
  EXPECT_TRUE(NamesSentTo("analytics", "user_property").empty());
  Run(12);
  EXPECT_EQ(NamesSentTo("analytics", "user_property").size(), 16);
}

}  // namespace

}  // namespace Hearth::Testing
