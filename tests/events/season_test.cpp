#include "engine/time/clocks.h"
#include "event_fixture.h"
#include "events/domain/schedule/event_service.h"
#include "login/domain/player_service.h"
#include "minigames/domain/state/player_puzzle.h"
#include "quests/quest_fixture.h"
#include "world/domain/map_service.h"
#include "world/domain/messages.h"
#include "world/domain/player_map_utils.h"
#include "world/domain/state/player_map.h"

namespace Hearth::Testing {
namespace {

class SeasonTest : public EventFixture {
 protected:
  static void Sail(int mapId) {
    Singleton::Of<Map::MapService>().LoadMap(mapId);
    Map::CurrentIsland::Load(mapId);
    VodeMessenger::PublishOutbound(Map::MapOpenOutbound());
  }
  static bool HasIsland(int mapId) { return Player::Map().Maps.contains(mapId); }
  static PlayerPuzzle& Photo() {
    auto& photo = Player::Money().Puzzles[1];
    if (!photo) photo = MakeShared<PlayerPuzzle>(PlayerPuzzle{.Id = 1});
    return *photo;
  }
  static void Join() { Singleton::Of<Event::EventTimeService>().GetOpenEvent(true); }

  // Leaves the player on the first event's island as the second begins.
  void CrossSeasonsOnTheIsland() {
    ScheduleEvent(Parrot, 1, Now(), Now() + 1h);
    ScheduleEvent(Bear, 2, Now() + 1h, Now() + 9h);
    Join();
    Sail(ParrotIsland);
    Skip(2h);
    Join();
  }
};

TEST_F(SeasonTest, ThreeSeasonsEachResetOnceAndPayOnce) {
  const struct {
    int type, point, island, item, prize;
    bool startsDuringPlay;
  } seasons[] = {{Parrot, ParrotPoint, ParrotIsland, Feather, 7, true},
                 {Bear, BearPoint, BearIsland, Honey, 70, false},
                 {Parrot, ParrotPoint, ParrotIsland, Feather, 7, true}};
  int number = 0;
  int prizes = 0;
  for (const auto& season : seasons) {
    SCOPED_TRACE(++number);
    ScheduleEvent(season.type, number, Now() + 1h, Now() + 49h);
    SetItem(season.item, 9);
    Photo().AddPuzzle(3);
    SetMoney(MoneyType::ENERGY, 100);
    SetMoney(MoneyType::PUZZLE_UNOPENED_PIECE, 7);
    Map::PlayerMapUtils::GetOrCreate(season.island);
    Skip(2h);
    season.startsDuringPlay ? Join() : Restart();
    EXPECT_EQ(ItemsOf(season.item) + MoneyOf(season.point) + MoneyOf(MoneyType::DAILY_TASK_POINT), 0);
    EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 135);
    EXPECT_FALSE(HasIsland(ParrotIsland) || HasIsland(BearIsland));
    EXPECT_EQ(Photo().OpenedCount(), 0);

    SetItem(season.item, 2);
    Photo().AddPuzzle(2);
    Sail(season.island);
    for (int day = 1; day <= 2; ++day) {
      Singleton::Of<PlayerService>().CalculateNewDay();
      EXPECT_TRUE(Today().CompletedTasks.empty());
      Spend(Gems(10));
      EXPECT_TRUE(Complete(FirstTask()).IsSuccess());
      Run(1);
      EXPECT_EQ(Uploaded(fmt::format("{}_{}", season.type, number)), 30 * day);
      Restart();
      EXPECT_EQ(ItemsOf(season.item), 2);
      EXPECT_EQ(Photo().OpenedCount(), 2);
      EXPECT_EQ(MoneyOf(MoneyType::DAILY_TASK_POINT), 10 * day);
      EXPECT_EQ(Player::Map().MapSelectedId, season.island);
      Skip(24h);
    }

    EXPECT_TRUE(AskForReward().IsSuccess());
    Restart();
    EXPECT_EQ(Player::Map().MapSelectedId, HomeIsland);
    EXPECT_EQ(AskForReward().ResultCode, LogicCode::RANKING_REWARD_ALREADY_RECEIVED);
    EXPECT_EQ(MoneyOf(MoneyType::MINI_GAME_TICKET), prizes += season.prize);
  }
}

TEST_F(SeasonTest, AnEventIslandsQuestsComeWithItsSeasonAndGoWhenNoneIsOpen) {
  constexpr int ParrotQuest = 100300100;
  GivenQuests("100300100,4,10003001,,1,0,2");
  ScheduleEvent(Parrot, 1, Now() + 1h, Now() + 3h);
  Skip(2h);
  Join();
  EXPECT_TRUE(Player::Quest().Quests.contains(ParrotQuest));
  Skip(2h);
  Restart();
  EXPECT_FALSE(Player::Quest().Quests.contains(ParrotQuest));
}

TEST_F(SeasonTest, TheIslandOnScreenGoesOnlyOnceThePlayerHasLeft) {
  CrossSeasonsOnTheIsland();
  EXPECT_TRUE(HasIsland(ParrotIsland));
  EXPECT_TRUE(Singleton::Of<Event::EventService>().IsOnClearedIsland());
  Sail(BearIsland);
  EXPECT_FALSE(HasIsland(ParrotIsland));
  EXPECT_TRUE(HasIsland(BearIsland));
}

TEST_F(SeasonTest, QuittingOnThatIslandRemovesItAtTheNextStart) {
  CrossSeasonsOnTheIsland();
  Restart();
  EXPECT_FALSE(HasIsland(ParrotIsland));
  EXPECT_EQ(Player::Map().MapSelectedId, HomeIsland);
}

// The schedule is the simulated one, which follows the clock: three days a turn, the two events by turns. At the
// fixture's start the parrots are two days into their turn, so a day back is the same season, eight days an earlier
// season of theirs, nine the bears' earlier one, and the year 2000 is before any event.
TEST_F(SeasonTest, ProgressInASeasonOutlastsAClockSetBackAndPutRight) {
  static constexpr int ParrotQuest = 100300100;
  GivenQuests("100300100,4,10003001,,100,0,2");
  _services->Documents.IsSimulating = true;
  Restart();
  const auto parrots = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
  ASSERT_TRUE(parrots && parrots->Type == Parrot);
  SetItem(Feather, 4);
  Photo().AddPuzzle(2);
  Sail(ParrotIsland);
  Spend(Gems(10));
  ASSERT_TRUE(Complete(FirstTask()).IsSuccess());
  Restart();
  const auto progress = [] {
    return std::tuple(ItemsOf(Feather), MoneyOf(ParrotPoint), MoneyOf(MoneyType::DAILY_TASK_POINT),
                      Today().CompletedTasks.size(), Photo().OpenedCount(), HasIsland(ParrotIsland),
                      Player::Quest().Quests.contains(ParrotQuest) ? Player::Quest().Quests.at(ParrotQuest)->Progresses
                                                                   : std::vector<int64_t>());
  };
  const auto earned = progress();
  ASSERT_EQ(earned, std::tuple(4, 30, 10, 1, 2, true, std::vector<int64_t>{10}));

  const DateTime right = Now();
  for (const DateTime back :
       {right - 24h, right - 8 * 24h, right - 9 * 24h, right - 30 * 24h, MakeDateTime(2000, 1, 1)}) {
    SCOPED_TRACE(ToIso8601(back));
    Quit();
    WallClock::Set(back);
    // The second start finds the earlier season joined, and the player on its island.
    for (int run = 0; run < 2; ++run) {
      Start();
      EXPECT_EQ(progress(), earned);
      const auto open = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
      if (open) Sail(open->Type == Parrot ? ParrotIsland : BearIsland);
      Quit();
    }
    WallClock::Set(right);
    Start();
    EXPECT_EQ(progress(), earned);
  }
  // The next season, the bears', still starts afresh.
  Skip(24h);
  Restart();
  EXPECT_EQ(Singleton::Of<Event::EventTimeService>().GetOpenEvent(true)->Type, Bear);
  EXPECT_EQ(std::tuple(MoneyOf(MoneyType::DAILY_TASK_POINT), Photo().OpenedCount(), HasIsland(ParrotIsland)),
            std::tuple(0, 0, false));
}

// A season that the player joined more than a month after the one open now was joined with the clock ahead: the open
// one starts afresh, so that its daily tasks and album are the present's.
TEST_F(SeasonTest, ASeasonJoinedMoreThanAMonthAheadGivesWayToTheOpenOne) {
  _services->Documents.IsSimulating = true;
  Restart();
  Photo().AddPuzzle(2);
  Sail(ParrotIsland);
  Spend(Gems(10));
  ASSERT_TRUE(Complete(FirstTask()).IsSuccess());
  Restart();
  const DateTime right = Now();
  Quit();
  WallClock::Set(right - 35 * 24h);
  Start();
  EXPECT_EQ(std::tuple(MoneyOf(MoneyType::DAILY_TASK_POINT), Photo().OpenedCount(), HasIsland(ParrotIsland)),
            std::tuple(0, 0, false));
}

}  // namespace
}  // namespace Hearth::Testing
