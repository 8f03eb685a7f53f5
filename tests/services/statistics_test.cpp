#include "foundation/signals.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/tracking/tracking_service.h"
#include "services/domain/segments/player_segment_service.h"
#include "services/domain/segments/segment_service.h"
#include "services/domain/state/player_segment.h"
#include "services/domain/state/player_tracking.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace Segment;
using namespace Tracking;
using namespace std::chrono_literals;

class StatisticsTest : public GameFixture {
 protected:
  // Their advert values are 1, 2, 3 and so on.
  void GivenOtherPlayers(const std::string& country, int count) {
    for (int value = 1; value <= count; ++value) {
      PlayerSegment other;
      other.PlayerId = country + std::to_string(value);
      other.CountryCode = country;
      other.AdeCPM = value;
      _services->Documents.Put({CollectionName::PLAYER_SEGMENT, other.PlayerId}, Fields::Write(other, Form::Cloud));
    }
  }

  static void Deal() { Await(Singleton::Of<PlayerSegmentService>().DealPlayerSegment()); }
};

TEST_F(StatisticsTest, ADayPlayedIsCountedOnceAtLoginOrAtMidnight) {
  Restart();
  EXPECT_EQ(Player::Tracking().AgeInGame, 0);
  Skip(15h);
  Run(0.1);
  Restart();
  EXPECT_EQ(Player::Tracking().AgeInGame, 1);
  Quit();
  Skip(72h);
  Start();
  EXPECT_EQ(Player::Tracking().AgeInGame, 2);
}

TEST_F(StatisticsTest, OnlineTimeLeavesOutTheTimeInTheBackgroundAndBetweenRunsAndNeverFalls) {
  Run(5);
  VodeMessenger::Publish(Signals::ApplicationPause, true);
  Skip(1h);
  VodeMessenger::Publish(Signals::ApplicationPause, false);
  Run(5);
  Quit();
  Skip(1h);
  Start();
  Run(5);
  Skip(-30min);
  Run(0.3);
  EXPECT_NEAR(Player::Tracking().OnlineTime, 15, 1);
}

TEST_F(StatisticsTest, TheFirstAdvertOfADayResetsTheDailyFigures) {
  auto& service = Singleton::Of<TrackingService>();
  service.IncreaseAds(1);
  service.IncreaseAds(2);
  Skip(24h);
  service.IncreaseAds(4);
  const PlayerTracking& tracking = Player::Tracking();
  EXPECT_EQ(std::tuple(tracking.AdCount, tracking.AdRevenue, tracking.AdCountDaily, tracking.AdRevenueDaily),
            std::tuple(3, 7.0, 1, 4.0));
}

TEST_F(StatisticsTest, TheGroupFollowsThePlayersRankInTheirCountry) {
  GivenOtherPlayers("US", 50);
  GivenOtherPlayers("JP", 4);
  const std::tuple<const char*, double, int> cases[] = {
      {"US", 51, 1}, {"US", 49.5, 1}, {"US", 49, 2}, {"US", 42.5, 2}, {"US", 41.5, 3}, {"JP", 99, 3}, {"TH", 99, 0},
  };
  for (const auto& [country, value, group] : cases) {
    Player::Auth().CountryCode = Player::Segment().CountryCode = country;
    Player::Segment().AdeCPM = value;
    // The player's own document must not count.
    _services->Documents.Put({CollectionName::PLAYER_SEGMENT, Player::Id()},
                             Fields::Write(Player::Segment(), Form::Cloud));
    Deal();
    EXPECT_EQ(Player::Segment().Group, group) << country << " " << value;
  }
  EXPECT_EQ(_services->Journal.Select("attribution").size(), 4) << "only changes are reported";

  Player::Segment().Group = SegmentGroup::Middle;
  _services->Switches.FailNext(Platform::Service::DocumentReads);
  EXPECT_ANY_THROW(Deal());
  EXPECT_EQ(Player::Segment().Group, SegmentGroup::Middle);
  Player::Tracking().IAPCount = 1;
  Deal();
  EXPECT_EQ(Player::Segment().Group, SegmentGroup::Top);
}

TEST_F(StatisticsTest, AnotherPlayerWhoseDocumentIsDamagedIsLeftOutOfTheRank) {
  // Above all twenty, the top group, which the damaged one would take away if it were counted as 99.
  GivenOtherPlayers("US", 20);
  Player::Auth().CountryCode = Player::Segment().CountryCode = "US";
  Player::Segment().AdeCPM = 21;
  const std::pair<const char*, const char*> damaged[] = {
      {R"({"country_code":"US",)", "player_segment/cut"},
      {R"({"country_code":"US","ad_ecpm":99.0})", "cut"},
  };
  for (const auto& [body, named] : damaged) {
    _services->Folder.Online.Execute("REPLACE INTO documents VALUES(?, 'cut', ?)",
                                     {CollectionName::PLAYER_SEGMENT, body});
    Player::Segment().Group = SegmentGroup::Undecided;
    Deal();
    EXPECT_EQ(Player::Segment().Group, SegmentGroup::Top) << body;
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(named))) << body;
  }
}

TEST_F(StatisticsTest, ALowerAdvertValueIsTakenOnlyAfterAWeek) {
  PlayerSegment& segment = Player::Segment();
  segment.UpdateeCPM(5);
  Skip(72h);
  segment.UpdateeCPM(2);
  EXPECT_EQ(segment.AdeCPM, 5);
  Skip(120h);
  segment.UpdateeCPM(2);
  EXPECT_EQ(segment.AdeCPM, 2);
}

TEST_F(StatisticsTest, TheTierGoesByPurchasesLevelAgeAndTodaysAdverts) {
  using enum SegmentTier;
  const struct {
    int Purchases, Level, Age, Adverts;
    SegmentTier Tier;
  } cases[] = {{1, 1, 0, 0, PAY},
               {0, 9, 100, 0, UNDEFINED},
               {0, 10, 2, 0, UNDEFINED},
               {0, 10, 3, 11, NO_PAY_TIER_2},
               {0, 10, 3, 12, NO_PAY_TIER_1}};
  auto& segments = Singleton::Of<SegmentService>();
  for (const auto& expected : cases) {
    SetLevel(expected.Level);
    Player::Tracking().IAPCount = expected.Purchases;
    Player::Tracking().AgeInGame = expected.Age;
    Player::Tracking().AdCountDaily = expected.Adverts;
    EXPECT_EQ(segments.GetSegmentUserTier(SegmentPurpose::SHOW_INTER_ADS), expected.Tier);
  }
  EXPECT_EQ(segments.GetSegmentUserTier(SegmentPurpose::SHOW_BANNER_ADS), UNDEFINED);
}

TEST_F(StatisticsTest, EveryTagOfAKnownKindMustFit) {
  GivenTable<Csv::SegmentAgeInGame>("tagId,ageInGame\n102,3");
  GivenTable<Csv::SegmentPayCount>("tagId,payCount\n401,1");
  Player::Tracking().AgeInGame = 3;
  EXPECT_TRUE(Singleton::Of<SegmentService>().IsFitSegmentTag({{102}, {999}}));
  EXPECT_FALSE(Singleton::Of<SegmentService>().IsFitSegmentTag({{102}, {401}}));
}

}  // namespace

}  // namespace Hearth::Testing
