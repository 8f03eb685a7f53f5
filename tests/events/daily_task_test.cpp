/*
 * Drives an event's daily tasks through their messages: spending gems makes a task completable,
 * and completing it pays points that open milestone chests. Tests that need other tables install
 * them before OpenEvent, because its restart draws the tasks from them. Time moves with Skip, and
 * CheckForNewDay or a restart then lets the player's day catch up with the clock.
 */
#include <set>

#include "event_fixture.h"
#include "events/domain/daily_tasks/daily_task_generator.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/player_tables.h"
#include "login/domain/player_service.h"
#include "world/domain/player_map_utils.h"

namespace Hearth::Testing {
namespace {

class DailyTaskTest : public EventFixture {
 protected:
  void OpenEvent(TimeSpan length = 72h) {
    ScheduleEvent(Parrot, 1, Now(), Now() + length);
    Restart();
  }
  static void CheckForNewDay() { Singleton::Of<PlayerService>().CalculateNewDay(); }
  static int Claim(int milestone) {
    const DailyTask::DailyTaskClaimMilestoneInbound request{.Milestone = milestone};
    return Send<DailyTask::DailyTaskClaimMilestoneOutbound>(request).ResultCode;
  }
};

TEST_F(DailyTaskTest, ADayHandsOutEightDifferentTasksTwoOfEachTier) {
  OpenEvent();
  // No gem has been spent yet, so the task is open but unfinished and is refused.
  EXPECT_EQ(Complete(FirstTask()).ResultCode, LogicCode::QUEST_STATE_INVALID);
  Restart();
  // Four tasks are open at a time and a completed one is replaced until eight have been drawn. The
  // first four completions therefore leave 4 open, and the last four leave 3, 2, 1 and 0.
  for (const size_t open : {4, 4, 4, 4, 3, 2, 1, 0}) {
    Spend(Gems(1));
    const int task = FirstTask();
    EXPECT_TRUE(Complete(task).IsSuccess());
    EXPECT_EQ(Complete(task).ResultCode, LogicCode::QUEST_NOT_FOUND);
    EXPECT_EQ(Today().Quests.size(), open);
  }
  std::set<int> ids;
  std::multiset<int> tiers;
  for (const auto& task : Today().CompletedTasks) {
    ids.insert(task.QuestId);
    tiers.insert(task.Tier);
  }
  EXPECT_EQ(ids.size(), 8);
  EXPECT_THAT(tiers, testing::ElementsAre(1, 1, 2, 2, 3, 3, 4, 4));
  // Eight completions at the 10 points of the fixture's reward rows.
  EXPECT_EQ(MoneyOf(MoneyType::DAILY_TASK_POINT), 80);
}

TEST_F(DailyTaskTest, AnEmptiedTierIsSkippedAndEveryCompletionIsAnswered) {
  // One task per tier makes four in all, so a tier has no second task to give and the day must end
  // early rather than repeat one.
  GivenTasks(1);
  OpenEvent();
  ASSERT_GE(Today().Quests.size(), 2);
  while (!Today().Quests.empty()) {
    Spend(Gems(1));
    ASSERT_TRUE(Complete(FirstTask()).IsSuccess());
  }
  EXPECT_LE(Today().CompletedTasks.size(), 4);
}

TEST_F(DailyTaskTest, ATaskWithoutARewardRowCannotBeCompleted) {
  // A header without rows replaces the fixture's rewards, so the finished task has nothing to pay.
  GivenTable<Csv::DailyTaskQuestReward>("tier,reward_1");
  OpenEvent();
  Spend(Gems(1));
  Restart();
  EXPECT_EQ(Complete(FirstTask()).ResultCode, LogicCode::QUEST_REWARD_NOT_FOUND);
}

TEST_F(DailyTaskTest, DaysRunFromTheEventsStartAndRenewTheChestsButNotThePoints) {
  const DateTime start = Now();
  // The event lasts a day and a half, so its second day is cut short: the resets fall at 24h and
  // then at 36h, not 48h.
  OpenEvent(36h);
  EXPECT_EQ(Today().ResetTime, start + 24h);
  SetMoney(MoneyType::DAILY_TASK_POINT, 20);
  EXPECT_EQ(Claim(80), LogicCode::DAILY_TASK_MILESTONE_NOT_REACH);
  // The table has rows for 20 and 80 only. 80 exists but is above the 20 points held, while 19 is
  // no milestone at all.
  EXPECT_EQ(Claim(19), LogicCode::DAILY_TASK_MILESTONE_NOT_FOUND);
  EXPECT_EQ(Claim(20), LogicCode::SUCCESS);
  Skip(23h);
  Restart();
  CheckForNewDay();
  EXPECT_EQ(Claim(20), LogicCode::DAILY_TASK_MILESTONE_CLAIMED);

  // This is hour 25, the event's second day. The claim record is cleared but the 20 points remain,
  // so the same chest opens again without new points.
  Skip(2h);
  CheckForNewDay();
  EXPECT_EQ(Today().ResetTime, start + 36h);
  EXPECT_EQ(Claim(20), LogicCode::SUCCESS);
  EXPECT_EQ(MoneyOf(MoneyType::ORDER_BOARD_POINT), 2);

  Skip(12h);
  CheckForNewDay();
  EXPECT_TRUE(Today().Quests.empty());
}

TEST_F(DailyTaskTest, OnlyQuestsWithinThePlayersReachAreDrawn) {
  constexpr int Bush = 30001001, Rock = 30001002;
  GivenTable<Csv::ObstacleMaterialData>("type\n30001001\n30001002");
  GivenTable<Csv::FeatureConfig>("featureType,levelRequirement\n1100,9");
  OpenEvent();
  // Both objects stand on an existing island, but only the first event is open. The bush can
  // therefore be asked for and the rock cannot, just as Feather can and Honey cannot.
  Map::PlayerMapUtils::GetOrCreate(ParrotIsland)->AddMapObject(Bush, {0, 0});
  Map::PlayerMapUtils::GetOrCreate(BearIsland)->AddMapObject(Rock, {0, 0});

  const struct {
    int type;
    std::vector<Csv::QuestData::EntryTarget> targets;
    bool isDrawn;
  } cases[] = {
      {QuestType::RESOURCE_EARN, {{1, ResourceType::ITEM, Feather}}, true},
      {QuestType::RESOURCE_EARN, {{1, ResourceType::ITEM, Honey}}, false},
      {QuestType::CRAFT_START, {{1, 31002999}}, false},
      {QuestType::OBSTACLE_EXPLOIT, {{1, Bush}}, true},
      {QuestType::OBSTACLE_EXPLOIT, {{1, Rock}}, false},
      {QuestType::MERCHANT_COMPLETE, {{1, 0}}, true},
      {QuestType::MERCHANT_COMPLETE, {{1, 1}}, false},
      {QuestType::ITEM_EXCHANGE, {{1}, {1}}, false},
  };
  for (const auto& [type, targets, isDrawn] : cases) {
    EXPECT_EQ(DailyTask::DailyTaskUtils::IsQuestCanGen({.questType = type, .targets = targets}), isDrawn)
        << type << " " << targets[0].requirement1 << " " << targets[0].requirement2;
  }
}

}  // namespace
}  // namespace Hearth::Testing
