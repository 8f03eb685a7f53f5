/*
 * Checks which event counts as next or open at a given moment, what joining one records in the
 * player's state, and how a bad schedule document is handled. GetOpenEvent serves both purposes:
 * with false it only looks, with true it also joins, which adds a join state under a key of type
 * and season such as "16_3". Tests that expect a record therefore have to join first or call
 * something that does.
 */
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/player_tables.h"
#include "shop/domain/purchases/pack_lookups.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace Event;
using namespace std::chrono_literals;
using Platform::Value;

class ScheduleTest : public GameFixture {
 protected:
  static EventTimeService& Schedule() { return Singleton::Of<EventTimeService>(); }
};

TEST_F(ScheduleTest, AnEventIsAnnouncedThreeDaysAheadAndOpenAtBothEnds) {
  // More than 72 hours ahead, so that the first moment, one second before the announcement, is
  // still to come.
  const DateTime start = Now() + 100h;
  const DateTime end = start + 24h;
  // The later event is scheduled first, so the next event must be chosen by time and not by order.
  ScheduleEvent(17, 1, start + 500h, end + 500h);
  ScheduleEvent(16, 1, start, end);
  // A moment, whether an event is announced then, and whether one is open. At the start itself the
  // event stops being next and becomes open.
  const std::tuple<DateTime, bool, bool> moments[] = {
      {start - 72h - 1s, false, false}, {start - 72h, true, false}, {start, false, true}, {end, false, true},
      {end + 1s, false, false},
  };
  for (const auto& [time, isNext, isOpen] : moments) {
    Skip(time - Now());
    EXPECT_EQ(Schedule().GetNextEvent().has_value(), isNext);
    EXPECT_EQ(Schedule().GetOpenEvent(false).has_value(), isOpen);
  }
  EXPECT_EQ(EventUtils::GetEventEndTime(16), end);
  // Type 18 is not scheduled, and its end is given as a day ago, so it counts as over.
  EXPECT_EQ(EventUtils::GetEventEndTime(18), Now() - 24h);
}

TEST_F(ScheduleTest, JoiningRecordsTheSeasonOnce) {
  // Larger than 32 bits can hold, so a narrower type anywhere on the way would change the key or
  // the season.
  constexpr int64_t Season = 5'000'000'000;
  ScheduleEvent(16, Season, Now(), Now() + 24h);
  Schedule().GetOpenEvent(false);
  EXPECT_TRUE(Player::Money().EventJoinStates.empty());
  Schedule().GetOpenEvent(true);
  // A value that joining does not set itself: if the second join built a new record, the 2 would
  // be lost.
  Player::Money().EventJoinStates.at("16_5000000000").EventPackStates["pack"] = 2;
  Restart();
  Schedule().GetOpenEvent(true);
  const PlayerEventJoinState& joined = Player::Money().EventJoinStates.at("16_5000000000");
  EXPECT_EQ(joined.Season, Season);
  EXPECT_EQ(joined.EventPackStates.GetOrDefault("pack"), 2);
}

// A shortage looks for the open event before it asks whether event packs are unlocked, and so joins it.
TEST_F(ScheduleTest, ASuggestionJoinsTheOpenEventEvenBeforeItsPacksUnlock) {
  // Level 99 keeps the packs locked, so the join cannot come from offering one.
  GivenTable<Csv::FeatureConfig>("featureType,levelRequirement\n801,99");
  ScheduleEvent(16, 3, Now(), Now() + 24h);
  Purchase::PurchaseSuggestUtils::GetRandomPackContainItem(Gems(1), false);
  EXPECT_TRUE(Player::Money().EventJoinStates.contains("16_3"));
}

// Years of weekly seasons leave only the seasons that the schedule still names.
TEST_F(ScheduleTest, JoiningANewSeasonForgetsTheSeasonsThatHaveEnded) {
  for (int64_t season = 1; season <= 30; ++season) {
    ScheduleEvent(16, season, Now(), Now() + 24h);
    Schedule().GetOpenEvent(true);
    // Each season lasts a day and the next follows a week later, so the one before has ended by
    // the time of the next join.
    Skip(7 * 24h);
  }
  std::vector<std::string> kept;
  for (const auto& [key, state] : Player::Money().EventJoinStates) kept.push_back(key);
  EXPECT_THAT(kept, testing::ElementsAre("16_30"));
}

TEST_F(ScheduleTest, ADocumentWithARepeatedTypeLeavesTheScheduleAsItWas) {
  ScheduleEvent(16, 1, Now(), Now() + 24h);
  const Value event = Value::Map{{"type", 17}};
  _services->Documents.Put({"server_admin", "event"},
                           Value::Map{{"event_list", Value::Map{{"a", event}, {"b", event}}}});
  EXPECT_THROW(Await(Schedule().LoadEvent()), Platform::ValueError);
  EXPECT_EQ(Schedule().GetOpenEvent(false).value().Type, 16);
}

}  // namespace

}  // namespace Hearth::Testing
