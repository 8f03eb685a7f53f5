// A player with the tables of two small events, each of which has an island, an item and a ranking.
#pragma once

#include "events/domain/daily_tasks/daily_task_service.h"
#include "events/domain/messages.h"
#include "foundation/json/fields.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

using namespace std::chrono_literals;

// The constructor installs the tables but schedules nothing; a test or a derived fixture schedules
// its events and then starts or restarts the player. Giving a table again replaces it, which is
// how tests vary a single rule. The ids in the constants are written out again as digits inside
// the tables, so the two must change together.
class EventFixture : public GameFixture {
 protected:
  static constexpr int Parrot = 16, ParrotPoint = 10016, ParrotIsland = 10003001, Feather = 31005001;
  static constexpr int Bear = 17, BearPoint = 10017, BearIsland = 10003002, Honey = 31005003;

  EventFixture() {
    _islands[ParrotIsland] = _islands[BearIsland] = FlatIsland();
    GivenTable<Csv::ItemData>("type,inventorySlot\n31005001,0\n31005003,0");
    GivenTable<Csv::ItemEventData>("eventType,itemTypes\n16,31005001\n17,31005003");
    GivenTable<Csv::EventConfig>(R"(eventType,rankingMinPoint,moneyTypeForPoint,moneyTypeForTicket,mapList
        16,30,10016,20016,10003001
        17,30,10017,20017,10003002)");
    // A blank eventType continues the event above it. For the first event, money 1 (energy) earns
    // one point per unit and money 2 (gems) three, so 2 gems and 4 energy give 10. The second
    // event has a row for gems only.
    GivenTable<Csv::EventPointConvertData>(R"(eventType,moneyTypeSource,moneyTypeDestination,convertRate
        16,1,10016,1
        ,2,10016,3
        17,2,10017,3)");
    // The reward depends on how long before the end the player joined: the first event pays 7, but
    // only 1 to someone who joins within its last 3600 seconds.
    GivenTable<Csv::EventRewardData>(R"(eventType,timeInSecondToEnd,minRank,maxRank,reward_1
        16,999999,1,30,money 5 7
        ,3600,1,30,money 5 1
        17,999999,1,30,money 5 70)");
    // The tier starts at 1 and goes no higher than 5; places up to 3 move up and places from 8
    // move down.
    GivenTable<Csv::RankingConfig>(
        "defaultCompetitiveTier,maxCompetitiveTier,topPositionTierUp,bottomPositionTierDown\n1,5,3,8");
    GivenTable<Csv::ApiRankingConfig>("apiHost,apiPort,apiVersion\n127.0.0.1,8470,1");
    GivenTable<Csv::DailyTaskQuestReward>("tier,reward_1\n1,money 10 10\n2,money 10 10\n3,money 10 10\n4,money 10 10");
    GivenTable<Csv::DailyTaskQuestMilestoneReward>("milestone,reward_1\n20,money 6 1\n80,money 6 2");
    GivenTasks(3);
  }

  // Every task asks for one gem to be spent.
  static void GivenTasks(int perTier) {
    std::string rows = "tier,questId,questType,targetNumber,requirement1,requirement2\n";
    for (int tier = 1; tier <= 4; ++tier) {
      for (int task = 0; task < perTier; ++task) {
        // The tier is written on its first row only, and the blank rows below belong to it. The id
        // is unique for up to 100 tasks a tier: tier 2, task 1 becomes 300000201.
        rows += fmt::format("{},{},4,1,0,2\n", task == 0 ? std::to_string(tier) : "", 300000000 + tier * 100 + task);
      }
    }
    GivenTable<Csv::DailyTaskQuestData>(rows);
  }

  // Pays through CostService so that tasks and event points see the spending. The source matters
  // for energy, which earns points when clearing obstacles but not when changing a merchant's
  // order. A failed ASSERT_EQ leaves only this helper, and the calling test goes on.
  static void Spend(const Resource& cost, SpendSource source = SpendSource::ObstacleExploit) {
    Hold(cost);
    ASSERT_EQ(Singleton::Of<CostService>().Remove(cost, source), LogicCode::SUCCESS);
  }
  // Returns a reference into the player's state, so a fresh call shows the effect of the last
  // request.
  static DailyTask::PlayerDailyTask& Today() { return Player::DailyReward().PlayerDailyTask; }
  static DailyTask::DailyTaskCompleteOutbound Complete(int questId) {
    return Send<DailyTask::DailyTaskCompleteOutbound>(DailyTask::DailyTaskCompleteInbound{.QuestId = questId});
  }
  // Needs at least one open task, since it reads index 0; loops check that Quests is not empty
  // first.
  static int FirstTask() { return Today().Quests.at(0)->Quest.QuestId; }
  static Ranking::RankingGetOutbound Board(int type, int64_t season) {
    return Send<Ranking::RankingGetOutbound>(Ranking::RankingGetInbound{.EventType = type, .EventSeason = season});
  }
  static Ranking::RankingRewardGetOutbound AskForReward() {
    return Send<Ranking::RankingRewardGetOutbound>(Ranking::RankingRewardGetInbound{});
  }

  // The player's entry as the cloud holds it; none while they are not on that season's board.
  std::optional<Value> UploadedEntry(const std::string& seasonKey) const {
    // The lookup takes two steps: the player's placements map a season key such as "16_1" to a
    // ranking id, and the board stored under that id holds its entries by player id.
    const Value placements = Stored("player_ranking");
    const Value* placement = placements.IsNull() ? nullptr : placements.At("rankingIdMap").Find(seasonKey);
    if (!placement) return std::nullopt;
    const Value board = *_services->Documents.Read({"server_ranking", placement->At("rankingId").AsText()});
    const Value* own = board.At("eventRanking").Find(Player::Id());
    return own ? std::optional(*own) : std::nullopt;
  }
  // Their score there; -1 while they are not on the board.
  int64_t Uploaded(const std::string& seasonKey) const {
    const auto own = UploadedEntry(seasonKey);
    return own ? own->At("point").AsInteger() : -1;
  }
};

}  // namespace Hearth::Testing
