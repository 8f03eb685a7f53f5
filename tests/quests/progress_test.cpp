/*
 * Checks how a quest's progress moves, both from results published on the messenger and from state
 * that exists when the quest begins. Each check builds a one-quest table from a text row, starts
 * it, usually publishes a result or changes holdings, and then reads the quest's progress back.
 * The quest must be started before the result is published, since the new quest starts with a
 * fresh count. Helpers wrap a result in a callable, so one table can list many result types and
 * replay them.
 */
#include "buildings/domain/messages.h"
#include "buildings/domain/state/player_building_in_map.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/messages.h"
#include "minigames/domain/games/messages.h"
#include "obstacles/domain/dynamite_explode_result.h"
#include "obstacles/domain/messages.h"
#include "orders/domain/board/messages.h"
#include "orders/domain/merchants/messages.h"
#include "production/domain/crafting/messages.h"
#include "production/domain/fields/messages.h"
#include "production/domain/state/player_building_craft.h"
#include "quests/quest_fixture.h"
#include "shop/domain/adverts/messages.h"
#include "world/domain/messages.h"

namespace Hearth::Testing {

namespace {

using namespace Building;
using namespace QuestType;
using Quest::QuestState;
using testing::ElementsAre;

// The requirement strings in the tests spell these ids out as digits, so changing a constant means
// changing the matching strings too.
constexpr int Timber = 31001003, Wheat = 31003000, Bread = 31003016, Bush = 30002001, Rock = 30005002;
constexpr int Sawmill = 21202010, BigSawmill = 21202020, Bench = 21401010;

using Action = std::function<void()>;

template <class Result>
Action Announce(Result result) {
  // The result is captured by value, so the action outlives the caller's object and can be run
  // more than once, as the case table does.
  return [result] { VodeMessenger::PublishOutbound(result); };
}

// For the results whose fields are inherited.
template <class Result>
Action AnnounceWith(void (*fill)(Result&)) {
  // Designated initializers cannot name inherited members, so the result is default-built and the
  // callback assigns what the case needs.
  Result result;
  fill(result);
  return Announce(result);
}

// Two bushes and one rock at three distinct positions. The rock makes the type filter visible: a
// target of 30002001 must count 2, not 3.
Shared<Item::DynamiteExplodeResult> BlastOfTwoBushes() {
  const auto blast = MakeShared<Item::DynamiteExplodeResult>();
  blast->Position = {2, 3};
  // Only the first element names its type; that fixes the element type of the list, so the others
  // can be plain braces.
  for (const Map::MapObject taken : {Map::MapObject{Bush, {2, 3}}, {Rock, {2, 4}}, {Bush, {3, 3}}}) {
    blast->Obstacles.Replace(taken.Position, taken);
  }
  return blast;
}

class QuestProgressTest : public GameFixture {
 protected:
  // A new quest; `targets` continues its row.
  static void Begin(int type, const std::string& targets) {
    // Old quests are dropped first, so progress from an earlier case cannot leak into the next
    // one.
    Player::Quest().Quests.clear();
    GivenQuests(fmt::format("{},{},{},false,{}", FirstQuest, type, HomeIsland, targets));
    InitQuests();
  }
  // Reads the first target only; a quest with several targets needs its whole Progresses list
  // checked.
  static int64_t Progress() { return Held(FirstQuest).Progresses.at(0); }
};

TEST_F(QuestProgressTest, EachTypeCountsItsResultsWhenTheyMatchTheTarget) {
  // The craft result carries only crafting id 111, so this row is what links it to item 31003016,
  // which the targets name.
  GivenTable<Csv::CraftingItemData>("craftingId,itemType,timeInSeconds\n111,31003016,45");
  const Action craft = AnnounceWith<Craft::CraftStartOutbound>([](auto& result) {
    result.Craft = MakeShared<Craft::PlayerBuildingCraft>();
    result.Craft->CraftingId = 111;
  });
  const Resource wheat = Resource::Item(Wheat, 1);
  // The same blast serves three cases. Obstacle targets count the matching objects in it, while
  // dynamite targets count 1 for the blast and match on its position, 2,3.
  const auto blast = BlastOfTwoBushes();
  const auto atButler = [](auto& result) { result.MerchantType = 1; };
  const auto hardOrder = [](auto& result) { result.OrderLevel = 2; };

  struct Case {
    int Type;
    Action Result;
    int64_t Counts;
    // Requirements that the result meets, and ones that it does not.
    std::string Met, Unmet;
  };
  // What is counted differs by type. Gems(3) and Gems(2) add up to 5 for target "0,2", with the
  // energy ignored. Planting counts positions, so an empty list gives 0. Claiming counts matching
  // reward entries rather than amounts: two wheat entries give 2, yet one entry of 3 wheat gives
  // 1. An upgrade result counts as construction only when IsDone is set, and a refused result
  // counts nothing.
  const Case cases[] = {
      {MAP_OPEN, Announce(Map::MapOpenOutbound{}), 1, "10001000", "10001001"},
      {RESOURCE_EARN, Announce(RewardAddOutbound{.Rewards = {Gems(3), Energy(5), Gems(2)}}), 5, "0,2", "0,0"},
      {RESOURCE_EARN, Announce(RewardSingleAddOutbound{.Reward = Gems(4), .Source = EarnSource::CraftClaim}), 4,
       "0,2,81", "0,2,110"},
      {RESOURCE_SPEND, Announce(CostRemoveOutbound{.Costs = {Energy(5), Gems(2)}}), 5, "0,1", "0,0"},
      {RESOURCE_SPEND, Announce(CostSingleRemoveOutbound{.Cost = Gems(4)}), 4, "0,2", "0,1"},
      {OBSTACLE_EXPLOIT, Announce(Map::ObstacleExploitOutbound{.ObstacleType = Bush}), 1, "30002001,,,10001000",
       "30002001,,,10001001"},
      {OBSTACLE_EXPLOIT, Announce(Item::DynamiteMapBuyOutbound{.ExplodeResult = blast}), 2, "30002001", "30002002"},
      {DYNAMITE_USE, Announce(Item::DynamiteShopBuyOutbound{.ExplodeResult = blast}), 1, ",2,3", ",2"},
      {DYNAMITE_USE, Announce(Ads::AdsDynamiteViewOutbound{.ExplodeResult = blast}), 1, "", ",3,2"},
      {BUILDING_CONSTRUCT, Announce(BuildingConstructOutbound{.Type = Sawmill}), 1, "21202010", "21202020"},
      {BUILDING_CONSTRUCT, Announce(BuildingSpeedUpOutbound{.Type = BigSawmill}), 1, "21202020", "21202010"},
      {BUILDING_CONSTRUCT, Announce(BuildingCompleteOutbound{.Type = Sawmill}), 1, "", "21202010,,,10001001"},
      {BUILDING_CONSTRUCT, Announce(BuildingUpgradeOutbound{.Type = Sawmill, .IsDone = true}), 1, "", "21202020"},
      {BUILDING_CONSTRUCT, Announce(BuildingUpgradeOutbound{.Type = Sawmill}), 0, "", ""},
      {BUILDING_START_UPGRADE, Announce(BuildingUpgradeOutbound{.Type = Sawmill}), 1, "21202010", "21202020"},
      {DECORATION_COLLECT, Announce(BuildingMoveToStorageOutbound{.Type = Bench}), 1, "21401010", "21402010"},
      {PLANT_START, Announce(Plant::PlantStartOutbound{.ItemType = Wheat, .Positions = {{0, 0}, {1, 0}}}), 2,
       "31003000", "31003001"},
      {PLANT_START, Announce(Plant::PlantStartOutbound{.ItemType = Wheat}), 0, "", ""},
      {PLANT_CLAIM, Announce(Plant::PlantClaimOutbound{.AllRewards = {wheat, Exp(1), wheat}}), 2, "", "31003001"},
      {PLANT_CLAIM, Announce(Plant::PlantClaimOutbound{.AllRewards = {wheat.WithNumber(3)}}), 1, "", ""},
      {FOOD_COOK, craft, 1, "31003016", "31003000"},
      {CRAFT_START, craft, 1, "31003016", "31003000"},
      {ITEM_EXCHANGE, Announce(Item::ItemExchangeOutbound{.ItemNumber = 7}), 7, "", ""},
      {MERCHANT_ORDER_COMPLETE, AnnounceWith<Merchant::MerchantOrderCompleteOutbound>(atButler), 1, "1", "0"},
      {MERCHANT_ORDER_COMPLETE, AnnounceWith<Merchant::MerchantOrderQuickCompleteOutbound>(atButler), 1, "", "0"},
      {MERCHANT_COMPLETE, AnnounceWith<Merchant::MerchantCompleteOutbound>(atButler), 1, "1", "0"},
      {ORDER_BOARD_COMPLETE, AnnounceWith<OrderBoard::OrderBoardSendOutbound>(hardOrder), 1, "2", "0"},
      {ORDER_BOARD_COMPLETE, AnnounceWith<OrderBoard::OrderBoardQuickSendOutbound>(hardOrder), 1, "", "1"},
      {MINI_GAME_WIN, Announce(MiniGame::MiniGameCompleteOutbound{.GameType = 2, .IsWin = true}), 1, "2", "1"},
      {MINI_GAME_WIN, Announce(MiniGame::MiniGameCompleteOutbound{.GameType = 2}), 0, "", ""},
      {MAP_OPEN, Announce(Refuse<Map::MapOpenOutbound>(6)), 0, "", ""},
  };
  for (const Case& test : cases) {
    // The index comes from pointer arithmetic, so the loop variable must stay a reference into the
    // array.
    SCOPED_TRACE(fmt::format("case {}, of type {}", &test - cases, test.Type));
    // The goal of 9 is above the largest expected count, 7, so the cap on progress cannot hide an
    // overcount.
    Begin(test.Type, "9," + test.Met);
    test.Result();
    EXPECT_EQ(Progress(), test.Counts);
    // An empty Unmet means there is no mismatch to try; run anyway, it would be a target without
    // requirements, which the result could meet.
    if (test.Unmet.empty()) continue;
    Begin(test.Type, "9," + test.Unmet);
    test.Result();
    EXPECT_EQ(Progress(), 0);
  }
}

TEST_F(QuestProgressTest, HoldingsAreFollowedUpwardsOnlyAndEveryTargetMustBeMet) {
  GivenTable<Csv::ItemData>("type,inventorySlot\n31001003,1\n31003016,1");
  SetItem(Timber, 3);
  // The second line leaves the four quest columns blank, which adds a second target to the same
  // quest: 5 timber and 2 bread.
  Begin(RESOURCE_OWN, "5,1,31001003\n,,,,2,1,31003016");
  const auto anyResult = Announce(Map::MapOpenOutbound{});
  // Three timber were held when the quest began, so the drop to 1 must leave progress at 3.
  SetItem(Timber, 1);
  anyResult();
  EXPECT_EQ(Progress(), 3);

  // Seven held is capped at the goal of 5. The bread target is still at 0, so the quest stays in
  // DOING.
  SetItem(Timber, 7);
  anyResult();
  EXPECT_THAT(Held(FirstQuest).Progresses, ElementsAre(5, 0));
  EXPECT_EQ(Held(FirstQuest).State, QuestState::DOING);
  SetItem(Bread, 2);
  anyResult();
  EXPECT_EQ(Held(FirstQuest).State, QuestState::DONE_NOT_CLAIM);
}

TEST_F(QuestProgressTest, LevelsAndFamilyAreReadAfterAnyResult) {
  Begin(PLAYER_LEVEL_REACH, "10");
  SetLevel(7);
  // The message is empty, so the 7 can only come from the player's current level.
  VodeMessenger::PublishOutbound(PlayerLevelUpOutbound{});
  EXPECT_EQ(Progress(), 7);

  GivenTable<Csv::CharacterData>("characterId,strength,control_questId,own_questId\n5,1,100100300,100100200");
  FinishQuest(SecondQuest);
  // The trailing 1 makes owning character 5 enough. Progress is 1 straight after the start, with
  // no result published.
  Begin(CHARACTER_UNLOCK, "1,5,1");
  EXPECT_EQ(Progress(), 1) << "owned";
  // Without the trailing 1 the character must be controllable, which takes the third quest as
  // well.
  Begin(CHARACTER_UNLOCK, "1,5");
  EXPECT_EQ(Progress(), 0) << "not yet controllable";
  FinishQuest(ThirdQuest);
  VodeMessenger::PublishOutbound(RewardAddOutbound{});
  EXPECT_EQ(Progress(), 1);
}

TEST_F(QuestProgressTest, ANewQuestCreditsWhatTheIslandAlreadyShows) {
  OwnBuilding(BigSawmill, {0, 0});
  // A building still under construction is credited too: with the big sawmill and the finished one
  // it makes the 3 expected for target 21202010.
  OwnBuilding(Sawmill, {3, 0})->State = BuildingState::CONSTRUCTING;
  OwnBuilding(Sawmill, {6, 0});
  OwnBuilding(Bench, {0, 4});
  Map::CurrentIsland::State()->AddMapObject(Bush, {-3, -3});

  // A higher version satisfies a lower target, not the reverse: the big sawmill at 0,0 meets
  // 21202010, but the plain one at 6,0 does not meet 21202020. Removal targets are credited by
  // absence: the bush standing at -3,-3 gives 0, while -4,-4, where none was placed, gives 1.
  // Naming the other map, 10001001, gives 0 either way.
  const std::tuple<int, const char*, int64_t> cases[] = {
      {BUILDING_CONSTRUCT, "9,21202010", 3},
      {BUILDING_CONSTRUCT, "9,21202020", 1},
      {BUILDING_CONSTRUCT, "9,21202010,,,10001001", 0},
      {BUILDING_CONSTRUCT, "1,21202020,6,0", 0},
      {BUILDING_CONSTRUCT, "1,21202010,0,0", 1},
      {BUILDING_CONSTRUCT, "1,21202010,-7,-7", 1},
      {BUILDING_CONSTRUCT, "1,21203010,6", 1},
      {BUILDING_START_UPGRADE, "9,21202010", 2},
      {DECORATION_COLLECT, "1,21401010,0,4", 0},
      {DECORATION_COLLECT, "1,21401010,1,7", 1},
      {OBSTACLE_EXPLOIT, "1,30002001,-3,-3", 0},
      {OBSTACLE_EXPLOIT, "1,,-3,-3", 0},
      {OBSTACLE_EXPLOIT, "1,30005002,-3,-3", 1},
      {OBSTACLE_EXPLOIT, "1,30002001,-4,-4", 1},
      {OBSTACLE_EXPLOIT, "1,30002001,-4,-4,10001001", 0},
  };
  for (const auto& [type, target, expected] : cases) {
    // Nothing is published here, so the progress read next comes from starting the quest alone.
    Begin(type, target);
    EXPECT_EQ(Progress(), expected) << type << ": " << target;
  }
}

}  // namespace

}  // namespace Hearth::Testing
