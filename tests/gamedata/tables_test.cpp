// The rules in which tables differ: their checks, which duplicate wins, and their lookups.
#include "gamedata/table_fixture.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/minigame_tables.h"
#include "gamedata/tables/order_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "platform/documents/value.h"

namespace Com::Orvan::Vode::Csv {
namespace {

using TablesTest = RuntimeFixture;

TEST_F(TablesTest, EachCheckNamesTheOffendingRow) {
  const std::string obstacles = "type,width,depth,typeAfterExploit\n";
  const std::pair<std::string, std::string> cases[] = {
      {FaultOf<BuildingConstructionData>("type,reward_1\n7,gem 1"), "except exp, type = 7"},
      {FaultOf<BuildingConstructionData>("type,typeAfterUpgrade\n1,2\n2,10\n10,2"), "chain of 2 leads back"},
      {FaultOf<BuildingActionOnQuest>("questRequirement,type,action_type\n1,7,"), "null or empty - type = 7"},
      {FaultOf<DecorationShopData>("type,limit,freeLimit\n6,2,2\n7,2,3"), "free limit, type = 7"},
      {FaultOf<ItemData>("type,inventorySlot\n6,1\n7,2"), "inventory slot, type = 7"},
      {FaultOf<ItemBuyCostData>("itemType,reward\n7,item 2 1"), "except gem, type = 7"},
      {FaultOf<ItemExchangePriceData>("itemType,reward\n7,gem 1"), "except exp, type = 7"},
      {FaultOf<ItemSourceBuilding>("itemId,listBuildingOriginId\n7,21201&"), "an empty element"},
      {FaultOf<SpeedUpCostData>("cost"), "at least one price"},
      {FaultOf<MapData>("mapId\n10011000"), "More than one main map"},
      {FaultOf<MapData>("mapId\n10001000\n10001000"), "More than one main map"},
      {FaultOf<ObstacleMaterialData>(obstacles + "7,1,1,8"), "typeAfterExploit=8 is not found in type=7"},
      {FaultOf<ObstacleMaterialData>(obstacles + "6,1,2,8\n7,2,1,8\n8,1,2,"), "=8 is larger than type=7"},
      {FaultOf<QuestData>("questId,targetNumber\n7,1\n,0"), "must be positive, questId = 7"},
      {FaultOf<DailyTaskQuestData>("tier,questId\n1,7"), "needs a target, questId = 7"},
      {FaultOf<DailyCheckInData>("day\n1\n2\n2"), "numberOfDays=2"},
      {FaultOf<DailyCheckInMilestoneData>("day\n7\n14\n21\n21"), "numberOfWeeks=3"},
      {FaultOf<EnergyBuyCostData>("id,reward\n7,gem 1"), "except energy, id = 7"},
      {FaultOf<IAPProduct>("vodeProductId\nvode1"), "underscore (_), type = vode1"},
      {FaultOf<IAPProductSegment>("vodeProductId\nvode1"), "underscore (_), type = vode1"},
      {FaultOf<PlayerLevelData>("level,reward_1\n7,exp 1"), "can't contain exp, level = 7"},
      {FaultOf<DynamiteData>("type\n7\n7"), ":3: the key 7 is repeated"},
      {FaultOf<OrderBoardConfig>("levelType\n1\n1"), ":3: the key 1 is repeated"},
      {FaultOf<PuzzleMilestoneRewardData>("id,numberPiece\n1,8\n2,8\n,8"), ":4: the key 8 is repeated"},
      {FaultOf<FoodData>("type,reward\n7,energy 1\n7,gem 1"), ":3: Food eat reward can't have any other reward except"},
      {FaultOf<FoodData>("type,reward\n6,energy 1\n7,energy -1"), ":3: Resource is invalid, type=0, id=1, number=-1"},
  };
  // An accepted table gives an empty fault, which cannot contain the expected text, so it fails
  // too.
  for (const auto& [fault, expected] : cases) EXPECT_THAT(fault, HasSubstr(expected));
}

TEST_F(TablesTest, WhichDuplicateWins) {
  const auto& buildings = GivenTable<BuildingData>("type,width\n1,1\n2,2\n1,3");
  // The later row replaces the earlier one but keeps its place, so width 3 comes first.
  EXPECT_THAT(Each(buildings.data.Values(), &BuildingData::Entry::width), ElementsAre(3, 2));

  const auto& pictures = GivenTable<BuildingVisualData>("type,textureName\n1,first\n1,second");
  // Here the first row wins instead, and its name gets the prefix building_.
  EXPECT_EQ(pictures.GetBuildingVisualInfo(1).Picture, "building_first");
  // A building without a row gets a picture name made from its id.
  EXPECT_EQ(pictures.GetBuildingVisualInfo(2).Picture, "building_2");
  EXPECT_EQ(pictures.GetBuildingVisualInfo(1).Atlas, "atlas_building");

  // Within one row the later cell wins; between two rows of a building, the earlier.
  const auto& cells = GivenTable<BuildingPositionMapping>(R"(type,mapId,posX,posY,timeInSeconds
                                                             7,1,2,-3,10
                                                             ,1,2,-3,20
                                                             7,1,2,-3,30
                                                             ,1,4,4,40)");
  // Cells are keyed by map, x and y. The second row of building 7 still adds its new cell, 1_4_4.
  EXPECT_THAT(cells.data.at(7).data.Keys(), ElementsAre("1_2_-3", "1_4_4"));
  // The sub-row's 20 replaced the 10 in the same row, while the 30 from the second row of building
  // 7 was ignored.
  EXPECT_EQ(cells.GetEntry(7, 1, 2, -3)->ToConstructionData(7).timeInSeconds, 20);
  // The cell exists on map 1 only; a miss is a null pointer.
  EXPECT_EQ(cells.GetEntry(7, 2, 2, -3), nullptr);

  // A dish's row that a later one replaces is not checked.
  EXPECT_EQ(GivenTable<FoodData>("type,reward\n7,gem 1\n7,energy 5").data.at(7).reward.resourceNumber, 5);
  // The first row is the configuration and later ones are ignored. With no row at all the fields
  // stay zero.
  EXPECT_EQ(GivenTable<FoodConfig>("foodEnergyLimit\n5\n9").Config.foodEnergyLimit, 5);
  EXPECT_EQ(GivenTable<FoodConfig>("foodEnergyLimit").Config.foodEnergyLimit, 0);
}

TEST_F(TablesTest, AnUpgradeChainEndsOnceAsAFoundationAndOnceFinished) {
  // The rows are out of order on purpose; the chain is 5000, 5001, 5002, 5010, 5020. All share the
  // origin 5, the id divided by 1000. Ids whose last two digits are below 10 are stages of the
  // foundation, and those from 10 up are finished levels.
  const auto& table =
      GivenTable<BuildingConstructionData>("type,typeAfterUpgrade\n5020,\n5010,5020\n5000,5001\n5001,5002\n5002,5010");
  EXPECT_EQ(table.buildingFoundationMapping.at(5), 5000);
  // Two construction steps follow the foundation, 5001 and 5002.
  EXPECT_EQ(table.buildingConstructingLevels.at(5), 2);
  // 5002 is the last stage before a finished building and 5020 has no upgrade, so both count as
  // the highest. 5030 has no row and does not.
  for (const int id : {5000, 5001, 5002, 5010, 5020, 5030})
    EXPECT_EQ(table.IsBuildingMaxLevel(id), id == 5002 || id == 5020) << id;
  // The highest stage of a foundation still has a next upgrade, so the two questions are not
  // interchangeable.
  EXPECT_EQ(table.GetNextUpgrade(5002)->type, 5010);
  EXPECT_EQ(table.GetNextUpgrade(5020), nullptr);
}

TEST_F(TablesTest, ListsOfBuildingsLeaveFoundationsOut) {
  const auto& table =
      GivenTable<BuildingData>("type,levelRequirement,isShowUnlocked\n5020,3,true\n5003,3,true\n5010,3,\n6010,2,true");
  // 5003 is a foundation and is passed over, and 5010 is shown although 5020 comes first in the
  // table.
  EXPECT_EQ(table.dataForDisplay.at(5).type, 5010);
  // The level must match exactly, so 6010 with level 2 is missing. The result keeps the order of
  // the rows.
  EXPECT_THAT(table.GetUnlockBuilding(3, false), ElementsAre(5020, 5010));
  // With true, only rows marked isShowUnlocked remain, and the blank cell of 5010 counts as false.
  EXPECT_THAT(table.GetUnlockBuilding(3, true), ElementsAre(5020));
}

TEST_F(TablesTest, AQuestActionForTheCellComesBeforeOneThatAppliesAnywhere) {
  // Position 0, 0 stands for any cell. Building 7 has such an action and one for cell 3, 4;
  // building 8 has only the latter.
  const auto& table =
      GivenTable<BuildingActionOnQuest>("questRequirement,type,action_type,posX,posY\n1,7,5,0,0\n,,1,3,4\n,8,1,3,4");
  const auto& buildings = table.data.at(1).buildings;
  // The exact cell wins although the general action comes first in the table.
  EXPECT_EQ(buildings.at(7).GetActionOnPosition(3, 4)->action_type, 1);
  EXPECT_EQ(buildings.at(7).GetActionOnPosition(9, 9)->action_type, 5);
  // Without a general action, other cells have none, so callers must expect null.
  EXPECT_EQ(buildings.at(8).GetActionOnPosition(9, 9), nullptr);
}

TEST_F(TablesTest, SomeLookupsFollowRowOrderRatherThanSize) {
  // The last row whose level is reached decides. Level 7 reaches the rows for 5 and 1, and the
  // later one gives 1, not 2. Level 0 reaches none and gets 0.
  const auto& decoration = GivenTable<DecorationShopData>("type,playerLevel,limit\n7,5,2\n,1,1\n,10,4").data.at(7);
  EXPECT_THAT((std::array{decoration.GetLimit(0), decoration.GetLimit(7), decoration.GetLimit(10)}),
              ElementsAre(0, 1, 4));

  const auto& board = GivenTable<OrderBoardMilestoneData>("id,targetPoint\n1,100\n2,50");
  // The last point is that of the last row, not the greatest, which would be 100.
  EXPECT_EQ(board.GetLastPoint(), 50);
  EXPECT_EQ(board.GetMilestones().front().id, 2);

  const auto& cards = GivenTable<MiniGameFlipCardRewardData>("numberOpenPairBonus,expEachPair\n5,2\n3,5\n8,3");
  // Rows 5 and 3 are reached with 6 pairs, and the later one, 3, is returned. With none reached
  // the answer is -1.
  EXPECT_EQ(cards.GetMilestoneBonusPair(6), 3);
  EXPECT_EQ(cards.GetMilestoneBonusPair(2), -1);
  EXPECT_EQ(Show({cards.SinglePairReward}), "[0_0 x5]");

  const auto& visit = GivenTable<MerchantRewardMilestoneData>("merchantType,milestone\n0,6\n,3\n,10").data.at(0);
  // Unlike the flip card lookup, this one takes the greatest milestone reached, 6, although 3
  // comes later.
  EXPECT_EQ(visit.GetHighestMilestone(7), 6);
  // When none is reached the result is the smallest int, which must not be used as a count.
  EXPECT_EQ(visit.GetHighestMilestone(2), std::numeric_limits<int>::min());

  const auto& links = GivenTable<TelepointData>("mapId,buildingType,buildingPosX\n2,6,1\n1,7,1\n1,8,1");
  // Buildings 7 and 8 share this cell, and without a type the earlier row is returned. The missing
  // y column reads as 0.
  EXPECT_EQ(links.GetTelepoint(1, {1, 0})->buildingType, 7);
  EXPECT_EQ(links.GetTelepoint(1, 8, {1, 0}), &links.data.back());
  // Building 6 has a link on map 2 only.
  EXPECT_EQ(links.GetTelepoint(1, 6, {1, 0}), nullptr);
}

TEST_F(TablesTest, RecipesAreFoundByItemRewardAndBuilding) {
  const auto& recipes = GivenTable<CraftingItemData>(R"(craftingId,itemType,timeInSeconds,reward_1,reward_2
                                                        2,50,30,item 50 1,item 50 1
                                                        1,50,60,item 50 4,exp 1)");
  // First means first in the table: recipe 2 with 30 seconds, not recipe 1.
  EXPECT_EQ(recipes.GetFirstCraftingEntry(50).timeInSeconds, 30);
  // An unknown item gives the id -1 but an entry filled with zeros, so the two need different
  // tests for a miss.
  EXPECT_EQ(recipes.GetFirstCraftingId(51), -1);
  EXPECT_EQ(recipes.GetFirstCraftingEntry(51).craftingId, 0);
  EXPECT_EQ(recipes.GetDuration(3), 0);
  // There is one mention for each reward of the item, so recipe 2 appears twice.
  EXPECT_THAT(recipes.itemCraftMapping.at(50), ElementsAre(2, 2, 1));
  // Levels 5010 and 5020 share origin 5. Their recipes are merged in ascending order, and the
  // repeated 2 is kept once.
  EXPECT_THAT(GivenTable<CraftingBuildingData>("buildingType,craftingIds\n5010,1&2\n5020,3&2").craftMapping.at(5),
              ElementsAre(1, 2, 3));
}

TEST_F(TablesTest, ASpeedUpIsPricedByTheWholeSecondsLeft) {
  const auto& table =
      GivenTable<SpeedUpCostData>("startTime,endTime,cost\n10,59,gem 1\n60,300,gem 2\n300,2147483647,gem 3");
  // 59.9 counts as 59 and stays in the first band. 300 belongs to two bands and takes the earlier
  // one. Times below the first band cost the first price, and so does infinity, while 1e12, beyond
  // the range of int, takes the last.
  const std::pair<double, int> cases[] = {{5, 1}, {59.9, 1}, {60, 2}, {300, 2}, {301, 3}, {1e12, 3}, {INFINITY, 1}};
  for (const auto& [seconds, gems] : cases) EXPECT_EQ(table.GetCost(seconds).resourceNumber, gems) << seconds;
  // 400 seconds of work, 100 of them past, leave 300 and so the price of the second band. Work
  // already finished costs the first price.
  EXPECT_EQ(table.GetOriginCost(StartTime, 400, StartTime + Seconds(100)).resourceNumber, 2);
  EXPECT_EQ(table.GetOriginCost(StartTime, 400, StartTime + Seconds(401)).resourceNumber, 1);
  // Work of no length costs the first price even if it starts 400 seconds from now; it is not
  // priced as 400 seconds left.
  EXPECT_EQ(table.GetOriginCost(StartTime + Seconds(400), 0, StartTime).resourceNumber, 1);
}

TEST_F(TablesTest, QuestsAreGroupedByWhatTheyAskFor) {
  const auto& table =
      GivenTable<QuestData>(R"(questId,questType,mapId,displayType,targetNumber,requirement1,requirement2
                                               4,2,9,1,20,1,50
                                               5,5,9,1,1,70,0
                                               3,4,9,1,20,1,50
                                               6,2,9,1,10,1,50
                                               7,2,9,2,10,1,50
                                               8,2,8,1,10,1,50)");
  // Quest 7 has another display type and quest 8 another map, so both drop out.
  const auto groups = table.GetQuest(9, 1);
  // For types 2 and 4 the key is the second requirement, 50; for type 5 it is the first, 70.
  EXPECT_THAT(groups.Keys(), ElementsAre(50, 70));
  // The lowest target comes first, so 6 leads with 10. Quests 3 and 4 both ask for 20, and 3
  // precedes 4 although its row is later.
  EXPECT_THAT(Each(groups.at(50), &QuestData::Entry::questId), ElementsAre(6, 3, 4));

  const auto& target = table.data.at(5).targets.front();
  // Requirements are counted from one. A zero written in the table is a value, not an absence,
  // while an index outside the filled ones gives nullopt.
  EXPECT_EQ(target.TryGetRequirement(2), 0);
  for (const int index : {0, 3, 5}) EXPECT_EQ(target.TryGetRequirement(index), std::nullopt);
}

TEST_F(TablesTest, AQuestWithoutOptionsHasNoneRatherThanAnEmptyList) {
  // The returned table is not needed: the static functions of QuestRewardData find the loaded one
  // themselves.
  GivenTable<QuestRewardBonusData>("questId,rewardBonusId,reward\n1,2,gem 5\n,1,energy 9");
  EXPECT_EQ(Show(QuestRewardData::GetAllSelectionRewards(1).value()), "[0_2 x5][0_1 x9]");
  // The option is chosen by its id, not its position, so 1 is the second row.
  EXPECT_EQ(Show(QuestRewardData::GetSelectedRewardById(1, 1).value()), "[0_1 x9]");
  EXPECT_FALSE(QuestRewardData::GetSelectedRewardById(1, 3));
  EXPECT_FALSE(QuestRewardData::GetAllSelectionRewards(2));
  EXPECT_EQ(QuestRewardData::NumberOfBonusData(2), 0);
}

TEST_F(TablesTest, OrdersAskForUnlockedItemsQuickestFirst) {
  const auto& table = GivenTable<OrderBoardItemData>(
      "type,timeValue,levelRequirement\n1,3.2,\n3,3,\n2,3.005,\n4,1,5\n5,9,\n6,0,6\n7,0,");
  const auto types = [&](int orderLevel) {
    // At player level 5 item 6 is still locked, and item 7 is excluded by the set.
    return Each(table.GetItems(5, {7}, orderLevel), &OrderBoardItemData::ItemEntry::type);
  };
  // 3.005 and 3 are close enough to count as equal, so item 2 precedes item 3 although it is
  // nominally slower and its row is later.
  EXPECT_THAT(types(1), ElementsAre(4, 2, 3, 1, 5));
  // Order level 0 keeps only the first three of these five.
  EXPECT_THAT(types(0), ElementsAre(4, 2, 3));
  // No row was given for this merchant, which is an error rather than an empty list.
  EXPECT_THROW(VodeLoader::GetCsv<MerchantItemData>().GetMerchantItems(0, 1, {}), TableError);

  const auto& pool =
      GivenTable<MerchantRewardData>("merchantType,id,tier,itemType\n0,1,1,50\n,2,2,51\n,3,1,52").data.at(0);
  // Id 1 drops out because its item 50 is in the excluded set, and id 2 because of its tier.
  EXPECT_THAT(Each(pool.GetEntries(1, {50}), &MerchantRewardData::Entry::id), ElementsAre(3));
}

TEST_F(TablesTest, ARankingRewardComesFromTheShortestLongerBand) {
  const auto& event = GivenTable<EventRewardData>(R"(eventType,timeInSecondToEnd,minRank,maxRank,reward_1
                                                     16,86400,1,3,gem 50
                                                     ,,5,9,gem 10
                                                     ,3600,1,9,gem 5)")
                          .data.at(16);
  // A band must be strictly longer than the time left, so at exactly 86400 seconds none remains.
  EXPECT_EQ(event.GetReward(86400), nullptr);
  EXPECT_EQ(Show(event.GetReward(3599)->GetReward(5)->rewards), "[0_2 x5]");
  // For the same reason 3600 seconds pass over the 3600 band and use the day's. Rank 9 is still
  // inside its range, as both ends count.
  EXPECT_EQ(Show(event.GetReward(3600)->GetReward(9)->rewards), "[0_2 x10]");
  // No range covers rank 4, which lies between 1 to 3 and 5 to 9.
  EXPECT_EQ(event.GetReward(3600)->GetReward(4), nullptr);
}

TEST_F(TablesTest, TheMealBonusIsRoundedUpInSinglePrecisionAndCapped) {
  const auto& config = GivenTable<AdsDiningTableConfig>("bonusPercent,maxBonusNumber\n0.1,5").Config;
  // The float 0.1 is slightly more than a tenth. Multiplied by 30 as a float it rounds to exactly
  // 3, but in double it stays just above 3 and would be rounded up to 4.
  EXPECT_EQ(config.GetBonusNumber(30), 3);
  EXPECT_EQ(config.GetBonusNumber(31), 4);
  // Ten percent would be 90, but the maximum is 5.
  EXPECT_EQ(config.GetBonusNumber(900), 5);
}

TEST_F(TablesTest, ASegmentGroupChangesStacksAndProducts) {
  const auto& shop = GivenTable<AdsInShopData>("id,adsMaxStack,freeMaxStack\n100,5,1\n200,5,1").data;
  // For shop row 100, group 2 gets one less than the table's 5 and group 3 one more. Row 200 and
  // the free stack do not depend on the group.
  EXPECT_THAT(Each(std::vector{1, 2, 3}, [&](int group) { return shop.at(100).GetStack(false, group); }),
              ElementsAre(5, 4, 6));
  EXPECT_EQ(shop.at(200).GetStack(false, 3), 5);
  EXPECT_EQ(shop.at(100).GetStack(true, 3), 1);

  const auto& products =
      GivenTable<IAPProductSegment>("vodeProductId,segmentId,segmentProductId\nv_1,2,v_9\nv_2,2,v_9");
  EXPECT_EQ(products.GetSegmentVodeProductId("v_2", 2), "v_9");
  // A segment without a row for the product leaves the id as it is.
  EXPECT_EQ(products.GetSegmentVodeProductId("v_2", 3), "v_2");
  // Two products lead to v_9 and the first row wins, so going there from v_2 and back ends at v_1.
  EXPECT_EQ(products.GetOriginVodeProductId("v_9"), "v_1");
  EXPECT_EQ(products.GetOriginVodeProductId("v_8"), "v_8");
  // As text, v_10 sorts before v_9.
  EXPECT_EQ(GivenTable<IAPPiggyBank>("vodeProductId\nv_9\nv_10").GetSortedPiggyBank().front().vodeProductId, "v_10");
}

TEST_F(TablesTest, SegmentAveragesRoundHalvesToEven) {
  const auto& adverts = GivenTable<SegmentAdsCountByAge>("tagId,numberAdsCountByAge\n302,4\n301,3");
  // 5 adverts in 2 days average 2.5, which rounds to 2 and misses the 3; rounding halves up would
  // reach it. Below, 7 in 2 days give 3.5, which rounds to 4.
  EXPECT_FALSE(adverts.IsFit({301}, {.AgeInGame = 2, .AdCount = 5}));
  EXPECT_TRUE(adverts.IsFit({302}, {.AgeInGame = 2, .AdCount = 7}));
  // With no age given, the daily count is compared instead of an average.
  EXPECT_TRUE(adverts.IsFit({301}, {.AdCountDaily = 3}));
  // A tag without a row fits nobody.
  EXPECT_FALSE(adverts.IsFit({399}, {.AdCountDaily = 3}));

  const auto& average = GivenTable<SegmentPayRevenueAverage>("tagId,payRevenueAverage\n601,10\n602,11");
  // 19 over 2 purchases is 9.5, which rounds to 10 and fits. 21 over 2 is 10.5, which also rounds
  // to 10 and misses 11.
  EXPECT_TRUE(average.IsFit({601}, {.IAPCount = 2, .IAPRevenue = 19}));
  EXPECT_FALSE(average.IsFit({602}, {.IAPCount = 2, .IAPRevenue = 21}));
  // Without a purchase there is no average, whatever the revenue.
  EXPECT_FALSE(average.IsFit({601}, {.IAPRevenue = 21}));
  // The total is compared without rounding, so 9.99 does not reach 10.
  EXPECT_FALSE(GivenTable<SegmentPayRevenue>("tagId,payRevenue\n501,10").IsFit({501}, {.IAPRevenue = 9.99}));
  // A table with no rows throws, whereas an unknown tag in a filled table is only a mismatch.
  EXPECT_THROW(VodeLoader::GetCsv<SegmentPayCount>().IsFit({401}, {}), TableError);
}

TEST_F(TablesTest, RealtimeRevenueTiersComeBeforeTheShippedOnes) {
  const auto& table = GivenTable<IAARevenueTier>("country,top10,top20,top30,top40,top50\nus,9,8,7,6,0.01");
  table.SetRealtimeTierData(R"({"result": [
      {"code": "US", "top_10": 0.5, "top_20": "0.3", "top_30": 0.25, "top_40": 0.125, "top_50": 0.0625},
      {"code": "us", "top_10": 0, "top_20": 0, "top_30": 0, "top_40": 0, "top_50": 0},
      {"code": "fr", "top_10": 0}, {"code": ""}]})");
  // The second entry for us is refused, since codes are compared in lower case, and fr lacks
  // top_20. The empty code is dropped without a report, and a number written as text is accepted.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("us are repeated"), HasSubstr("top_20")));
  // In single precision the threshold 0.3 lies just above the revenue 0.3.
  const std::pair<double, int> cases[] = {{0.5, 10}, {0.3, 30}, {0.125, 40}, {0.01, 50}, {0.001, -1}};
  // 0.01 is below every realtime threshold, so the shipped row decides and its top50 of 0.01 gives
  // 50. Had the repeated entry of zeros won, every revenue would be in tier 10.
  for (const auto& [revenue, tier] : cases) EXPECT_EQ(table.GetTier(revenue, "us"), tier) << revenue;
  // The stored codes are in lower case, but the country asked for is not converted, so US finds
  // nothing.
  for (const char* country : {"US", "fr", ""}) EXPECT_EQ(table.GetTier(1, country), -1) << country;

  EXPECT_THROW(table.SetRealtimeTierData("[]"), Hearth::Platform::ValueError);
  // A reply without a result keeps the earlier realtime tiers, so 0.5 is still tier 10.
  table.SetRealtimeTierData("{}");
  EXPECT_EQ(table.GetTier(0.5, "us"), 10);
  // An empty result clears them. Then only the shipped row counts, where 0.5 is below 6 and
  // reaches just the last tier.
  table.SetRealtimeTierData(R"({"result": []})");
  EXPECT_EQ(table.GetTier(0.5, "us"), 50);
}

}  // namespace
}  // namespace Com::Orvan::Vode::Csv
