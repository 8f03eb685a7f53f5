/*
 * Drives a building through its life by requests: construction, moving, upgrading, storage,
 * claiming what it yields, buying crafting slots, and being moved or removed by a quest. The tests
 * look both at the answer's code and at what must stay in step with it: the walkable cells, the
 * player's items and gems, and the building's own type and position. Most buildings stand at one
 * cell, the yard, and the expected numbers come from the fixture's tables unless a test replaces a
 * table first.
 */
#include "buildings/domain/building_requirements.h"
#include "buildings/domain/player_building_extension.h"
#include "buildings/domain/state/player_building_inventory.h"
#include "farm/farm_fixture.h"
#include "foundation/json/json_service.h"
#include "gamedata/tables/building_tables.h"

namespace Hearth::Testing {

namespace {

constexpr Cell Yard{0, 0};

class BuildingsTest : public FarmFixture {
 protected:
  static int Construct(int type, Cell position) {
    return CodeOf<BuildingConstructOutbound>(BuildingConstructInbound{.Type = type, .Position = position});
  }
  static BuildingUpgradeOutbound Upgrade(Cell position = Yard) {
    return Send<BuildingUpgradeOutbound>(BuildingUpgradeInbound{.Position = position});
  }
  static int PaySlot(int slot) {
    return CodeOf<BuildingAddResourceOutbound>(BuildingAddResourceInbound{.Position = Yard, .CostSlot = slot});
  }
  // A move takes two requests, and the answer to the first is dropped. The code returned is that
  // of the completion alone, so a refused start has to be checked separately.
  static int Move(Cell from, Cell to) {
    Send<BuildingStartMoveOutbound>(BuildingStartMoveInbound{.Position = from});
    return CodeOf<BuildingCompleteMoveOutbound>(BuildingCompleteMoveInbound{.OldPosition = from, .NewPosition = to});
  }
  static BuildingResourceClaimOutbound ClaimNet() {
    return Send<BuildingResourceClaimOutbound>(BuildingResourceClaimInbound{.Position = Yard});
  }
};

TEST_F(BuildingsTest, ConstructionBlocksTheFootprintAndRefusesInOrder) {
  Place(SawmillSite, Yard);
  // The site is 2 by 2 and its position is the lowest corner, so it covers the cells from {0, 0}
  // to {1, 1}.
  EXPECT_FALSE(IsWalkable({1, 1}));
  EXPECT_EQ(MoneyOf(MoneyType::PLAYER_EXP), 1);

  EXPECT_EQ(Construct(21999010, {-3, 0}), LogicCode::BUILDING_TYPE_INVALID);
  EXPECT_EQ(Construct(Bench, {-3, 0}), LogicCode::BUILDING_NOT_IN_STORAGE);
  // A field is 2 by 2 as well, so from {-1, -1} it reaches {0, 0}, where the site stands.
  EXPECT_EQ(Construct(Field, {-1, -1}), LogicCode::BUILDING_OBSTACLE_FOUND);
  // The three requests at {-3, 0} that name a known type meet free ground, so the refusal comes
  // from the building's own rules: nothing in storage, level 2 required, or a limit of 1 already
  // used up.
  EXPECT_EQ(Construct(BigSawmill, {-3, 0}), LogicCode::PLAYER_LEVEL_NOT_ENOUGH);
  EXPECT_EQ(Construct(SawmillSite, {-3, 0}), LogicCode::BUILDING_LIMIT_REACHED);
}

TEST_F(BuildingsTest, ACellUnderAWalkableBuildingIsTaken) {
  const auto table = Place(DiningTable, Yard);
  // The bench is walkable in the table, so the walking graph alone would call its cell free.
  // Construction and moving must look at the buildings as well.
  EXPECT_EQ(Construct(Net, DesignedBench), LogicCode::BUILDING_OBSTACLE_FOUND);
  EXPECT_EQ(Move(Yard, DesignedBench), LogicCode::BUILDING_OBSTACLE_FOUND);
  EXPECT_EQ(PlayerBuildingExtension::GetBuilding(Yard), table);

  // The building's own footprint does not count as an obstacle to itself, so putting it back where
  // it stood is a valid move.
  EXPECT_EQ(Move(Yard, Yard), LogicCode::SUCCESS);
  EXPECT_EQ(Move(Yard, {2, 2}), LogicCode::SUCCESS);
  EXPECT_EQ(table->GetPosition(), (Cell{2, 2}));
  EXPECT_TRUE(IsWalkable(Yard));
  EXPECT_FALSE(IsWalkable({2, 2}));
}

TEST_F(BuildingsTest, AnUpgradeChargesEachSlotOnceAndBuysWhatIsMissing) {
  const auto sawmill = Place(SawmillSite, Yard);
  SetItem(Timber, 3);
  SetItem(Stone, 4);
  // The row of the next type sets the price: 5 timber in slot 0 and 2 stone in slot 1. With 3
  // timber the first cannot be paid. The second can, once, and leaves 2 of the 4 stone. There is
  // no slot 2.
  EXPECT_EQ(PaySlot(0), LogicCode::NOT_ENOUGH_RESOURCES);
  EXPECT_EQ(PaySlot(1), LogicCode::SUCCESS);
  EXPECT_EQ(PaySlot(1), LogicCode::BUILDING_COST_SLOT_INVALID);
  EXPECT_EQ(PaySlot(2), LogicCode::BUILDING_COST_SLOT_INVALID);
  EXPECT_EQ(Upgrade().ResultCode, LogicCode::NOT_ENOUGH_RESOURCES);
  // The refused upgrade must not have taken the timber that was there.
  EXPECT_EQ(ItemsOf(Timber), 3);

  Hold(Gems(5));
  const auto started = Upgrade();
  EXPECT_FALSE(started.IsDone);
  EXPECT_EQ(started.Type, SawmillSite);
  // Two timber are missing at 2 gems each, so 4 of the 5 gems go with the 3 timber. The stone
  // stays at 2, because its slot was paid before.
  EXPECT_EQ(std::tuple(ItemsOf(Timber), ItemsOf(Stone), MoneyOf(MoneyType::GEM)), std::tuple(0, 2, 1));
  EXPECT_EQ(Upgrade().ResultCode, LogicCode::BUILDING_STATE_INVALID);

  const BuildingSpeedUpInbound speedUp{.Position = Yard};
  // With the whole 600 seconds left the price is 4 gems and only 1 is held. After 400 seconds 200
  // are left, which falls in the band that costs 1.
  EXPECT_EQ(CodeOf<BuildingSpeedUpOutbound>(speedUp), LogicCode::NOT_ENOUGH_RESOURCES);
  Skip(400s);
  EXPECT_THAT(Send<BuildingSpeedUpOutbound>(speedUp).Rewards, AreResources({Exp(7)}));
  EXPECT_EQ(sawmill->Type, Sawmill);
  // The paid marks belong to the finished upgrade. If they stayed, the next one would find a slot
  // already settled.
  EXPECT_FALSE(sawmill->IsCostSlotPaid(1));
  // The slot table has two slots at a price of 0 gems, and a new sawmill opens with these.
  EXPECT_EQ(sawmill->NumberSlot, 2);
}

TEST_F(BuildingsTest, TheLastUpgradeNeedsItsLevelAndAnItemThatGemsCannotBuy) {
  Place(Sawmill, Yard);
  EXPECT_EQ(Upgrade().ResultCode, LogicCode::PLAYER_LEVEL_NOT_ENOUGH);
  SetLevel(2);
  // A plank has no price in gems, so it cannot be bought along with the upgrade as the missing
  // timber was.
  EXPECT_EQ(Upgrade().ResultCode, LogicCode::ITEM_NOT_FOUND);
  SetItem(Plank, 1);
  EXPECT_EQ(PlayerBuildingGetExtension::GetUpgradableBuilding(HomeIsland).size(), 1u);
  // The row of the last type has no building time, so the upgrade is complete in the same answer.
  EXPECT_TRUE(Upgrade().IsDone);
  EXPECT_EQ(Upgrade().ResultCode, LogicCode::BUILDING_ALREADY_MAX);
}

TEST_F(BuildingsTest, ACellOfItsOwnChangesTheNextLevelThereOnly) {
  // The first row is for the yard on the home island. The second is on the same island but leaves
  // its level empty, and the third belongs to another island, although a building stands at the
  // same coordinates here.
  GivenTable<Csv::BuildingPositionMapping>(R"(type,mapId,posX,posY,timeInSeconds,reward_1,levelRequirement
                                             21202020,10001000,0,0,,exp 4,1
                                             ,10001000,3,0,,,
                                             ,10001001,6,0,,,1)");
  constexpr Cell Elsewhere{6, 0}, Unlisted{3, 0};
  for (const Cell cell : {Yard, Elsewhere, Unlisted}) OwnBuilding(Sawmill, cell);
  // A level requirement of 0 at the cell leaves the building's own.
  const auto levelToUpgrade = [](Cell cell) { return BuildingUtils::GetLevelToUpgrade(Sawmill, HomeIsland, cell); };
  // The big sawmill asks for level 2 by itself. The yard's row lowers that to 1, and the other two
  // cells keep the 2.
  EXPECT_EQ(std::tuple(levelToUpgrade(Yard), levelToUpgrade(Elsewhere), levelToUpgrade(Unlisted)), std::tuple(1, 2, 2));
  EXPECT_EQ(BuildingUtils::GetLevelToUpgrade(21999010, HomeIsland, Yard), -1);
  // An unknown type gives -1 as its level, which a plain comparison would take as reached by any
  // player. The check has to refuse it explicitly.
  EXPECT_FALSE(BuildingUtils::IsBuildingEnoughLevel(21999010, HomeIsland, Yard));

  EXPECT_EQ(Upgrade(Elsewhere).ResultCode, LogicCode::PLAYER_LEVEL_NOT_ENOUGH);
  const auto done = Upgrade(Yard);
  // The cell's row names no cost, so no plank is needed here, and its reward of 4 experience
  // replaces the 9 of the building's own row.
  EXPECT_TRUE(done.IsDone);
  EXPECT_THAT(done.Rewards, AreResources({Exp(4)}));
  EXPECT_EQ(PlayerBuildingExtension::GetBuilding(Yard)->Type, BigSawmill);
}

TEST_F(BuildingsTest, OnlyAnIdleDecorationThatNoQuestHoldsGoesIntoStorage) {
  GivenTable<Csv::DecorationUnlockByQuest>("mapId,posX,posY,questRequirement\n10001000,-4,6,100200600");
  const auto store = [](Cell cell) {
    return CodeOf<BuildingMoveToStorageOutbound>(BuildingMoveToStorageInbound{.Position = cell});
  };
  const auto sawmill = OwnBuilding(Sawmill, Yard);
  EXPECT_EQ(store(Yard), LogicCode::BUILDING_NOT_DECORATION);
  // The state is set directly on the shared building. The same request now gives another code,
  // which shows that the state is checked before the kind of building.
  sawmill->State = BuildingState::CONSTRUCTING;
  EXPECT_EQ(store(Yard), LogicCode::BUILDING_STATE_INVALID);
  EXPECT_EQ(CodeOf<BuildingStartMoveOutbound>(BuildingStartMoveInbound{.Position = Yard}),
            LogicCode::BUILDING_STATE_INVALID);
  // Cancelling puts back the footprint of any building, and of no other.
  EXPECT_EQ(CodeOf<BuildingCancelMoveOutbound>(BuildingCancelMoveInbound{.Position = {3, 3}}),
            LogicCode::BUILDING_NOT_FOUND);
  EXPECT_EQ(CodeOf<BuildingCancelMoveOutbound>(BuildingCancelMoveInbound{.Position = Yard}), 0);
  EXPECT_FALSE(IsWalkable({1, 1}));

  EXPECT_EQ(store(DesignedBench), LogicCode::BUILDING_LOCK_BY_QUEST);
  FinishQuest(CrateQuest);
  EXPECT_EQ(store(DesignedBench), 0);
  EXPECT_EQ(Player::Building().CountBuildingInStorage(Bench), 1);
}

TEST_F(BuildingsTest, DecorationsAreFreeThenPaidThenOutAndAStoredOneIsNotGrantedAgain) {
  // The designed bench goes into storage, and the island design still lists it. Loading again must
  // not hand out a second one, so the count stays at 1.
  EXPECT_EQ(CodeOf<BuildingMoveToStorageOutbound>(BuildingMoveToStorageInbound{.Position = DesignedBench}), 0);
  Restart();
  EXPECT_EQ(PlayerBuildingCountExtension::CountDecoration(Bench), 1);

  Hold(Gems(6));
  // The shop row allows 2 free and 3 in total. With 1 owned, one more is free, the third costs 3
  // of the 6 gems, and a fourth is refused.
  EXPECT_EQ(CodeOf<DecorationFreeOutbound>(DecorationFreeInbound{.Type = Bench}), 0);
  EXPECT_EQ(CodeOf<DecorationFreeOutbound>(DecorationFreeInbound{.Type = Bench}), LogicCode::DECORATION_LIMIT_REACHED);
  EXPECT_EQ(CodeOf<DecorationBuyOutbound>(DecorationBuyInbound{.Type = Bench}), 0);
  EXPECT_EQ(CodeOf<DecorationBuyOutbound>(DecorationBuyInbound{.Type = Bench}), LogicCode::DECORATION_LIMIT_REACHED);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 3);
  Place(Bench, Yard);
  // Three were in storage, and placing one takes it out.
  EXPECT_EQ(Player::Building().CountBuildingInStorage(Bench), 2);
}

// The device's list is restored entry by entry, as if each were set.
TEST_F(BuildingsTest, TheDevicesStorageListLetsALaterEntryWinAndPassesOverWhatCannotBeStored) {
  using Adapter::JsonConverter::JsonService;
  // The bench appears with 3, then 5, then -1. The 5 replaces the 3 instead of adding to it, the
  // negative count is ignored, and the sawmill is dropped because it is not a building that
  // storage accepts.
  const auto stored = JsonService::Deserialize<Building::PlayerBuildingInventory>(fmt::format(
      R"({{"90":"p","0":[],"1":[{{"0":{0},"1":3}},{{"0":{1},"1":1}},{{"0":{0},"1":5}},{{"0":{0},"1":-1}}]}})", Bench,
      Sawmill));
  EXPECT_EQ(stored.BuildingInStorage.size(), 1);
  EXPECT_EQ(stored.CountBuildingInStorage(Bench), 5);
}

TEST_F(BuildingsTest, StartingLeavesWhatHasGrownWhereADesignedBuildingStood) {
  Move(DesignedBench, Yard);
  // The bench has left its designed cell, so the bush may grow there. A start that laid out the
  // design again would wipe it.
  Grow(Bush, DesignedBench);
  Restart();
  EXPECT_EQ(CurrentIsland::State()->MapObjects.at(DesignedBench).Type, Bush);
}

TEST_F(BuildingsTest, AResourceBuildingRegeneratesBreaksAndStaysRepairedAfterALoad) {
  Place(Net, Yard);
  EXPECT_EQ(ClaimNet().Rewards.size(), 3u);
  EXPECT_EQ(ClaimNet().ResultCode, LogicCode::BUILDING_RESOURCE_CANNOT_CLAIM);
  Skip(900s);
  // Two units need 1200 seconds, and the waits of 900 and 180 give 1080. The advert has to supply
  // the missing 120.
  Send<BuildingResourceWatchAdsOutbound>(BuildingResourceWatchAdsInbound{.Position = Yard});
  Skip(180s);
  const auto last = ClaimNet();
  EXPECT_EQ(last.Rewards.size(), 2u);
  // The claims of 3 and 2 reach the limit of 5, and for a net that can break this is the moment it
  // turns into its torn type.
  EXPECT_EQ(last.TypeAfterBroken, TornNet);

  Restart();
  SetItem(Timber, 1);
  // Repairing is an upgrade from the torn type back to the net. It costs 1 timber and takes no
  // time, and the net returns with a full stack.
  EXPECT_EQ(Upgrade().Type, Net);
  EXPECT_EQ(ClaimNet().Rewards.size(), 3u);
}

TEST_F(BuildingsTest, OneThatCannotBreakStopsAtTheDaysLimitAndIsFullAgainTheNextDay) {
  // The same net without the column that lets it break, so the limit of 5 now holds for a day
  // instead of for its life.
  GivenTable<Csv::BuildingResourceData>(
      "type,stack,limit,regenTime,canSpeedUp,reward_1\n21602010,3,5,600,true,item 31001005 1");
  Place(Net, Yard);
  EXPECT_EQ(ClaimNet().Rewards.size(), 3u);
  Skip(1500s);
  const auto second = ClaimNet();
  // In 1500 seconds two full periods of 600 have passed. With the first 3 that makes 5, so the
  // next 1200 seconds add nothing to claim.
  EXPECT_EQ(second.Rewards.size(), 2u);
  EXPECT_FALSE(second.IsBroken);
  Skip(1200s);
  EXPECT_EQ(ClaimNet().ResultCode, LogicCode::BUILDING_RESOURCE_CANNOT_CLAIM);
  // Past the day's limit a stack can still be bought.
  EXPECT_EQ(CodeOf<BuildingResourceSpeedUpOutbound>(BuildingResourceSpeedUpInbound{.Position = Yard}), 0);
  EXPECT_EQ(ClaimNet().Rewards.size(), 1u);

  Skip(24h);
  EXPECT_EQ(ClaimNet().Rewards.size(), 3u);
  EXPECT_EQ(PlayerBuildingExtension::GetBuilding(Yard)->Type, Net);
}

TEST_F(BuildingsTest, SlotsAreBoughtOneAtATimeInOrder) {
  const auto buy = [](int slot) {
    return CodeOf<CraftingSlotBuyOutbound>(
        CraftingSlotBuyInbound{.BuildingType = Sawmill, .Position = Yard, .SlotIndex = slot});
  };
  EXPECT_EQ(buy(2), LogicCode::BUILDING_NOT_FOUND);
  Place(Sawmill, Yard);
  Hold(Gems(25));
  // Indexes 0 and 1 are open from the start, so index 2 is the one for sale, at 10 of the 25 gems.
  // Index 3 has no row in the table.
  EXPECT_EQ(buy(1), LogicCode::BUILDING_CRAFTING_SLOT_INVALID);
  EXPECT_EQ(buy(2), LogicCode::SUCCESS);
  EXPECT_EQ(buy(3), LogicCode::BUILDING_CRAFTING_SLOT_LIMIT_REACH);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 15);
}

TEST_F(BuildingsTest, AQuestMovesAndRemovesABuildingOnlyOnceItIsDone) {
  const BuildingMoveOnQuestInbound move{.QuestId = CrateQuest, .OldPosition = CrateCell, .NewPosition = Yard};
  EXPECT_EQ(CodeOf<BuildingMoveOnQuestOutbound>(move), LogicCode::QUEST_REQUIREMENT_NOT_FULFILL);
  FinishQuest(CrateQuest);
  EXPECT_EQ(CodeOf<BuildingMoveOnQuestOutbound>(move), 0);
  EXPECT_TRUE(IsWalkable(CrateCell));
  EXPECT_FALSE(IsWalkable(Yard));

  const auto second = MakeShared<PlayerBuildingInMap>(Crate, CrateCell);
  // A second crate is written straight into the island's state, because the first has left this
  // cell and the quest's move needs something to carry onto the occupied yard.
  CurrentIsland::State()->Buildings.Replace(CrateCell, second);
  const BuildingMoveOnQuestInbound onto{.QuestId = CrateQuest, .OldPosition = CrateCell, .NewPosition = Yard};
  EXPECT_EQ(CodeOf<BuildingMoveOnQuestOutbound>(onto), LogicCode::BUILDING_ALREADY_AT_POSITION);
  EXPECT_EQ(second->GetPosition(), CrateCell);
  // Taken out again by hand, so that the crate in the yard is the only one left for the removal
  // below.
  CurrentIsland::State()->Buildings.erase(CrateCell);

  const BuildingDestroyOnQuestInbound destroy{.QuestId = CrateQuest, .Type = Crate, .Position = Yard};
  // The quest's row names the crate's designed cell, yet the removal works at the yard, where the
  // crate was moved.
  EXPECT_EQ(CodeOf<BuildingDestroyOnQuestOutbound>(destroy), 0);
  EXPECT_TRUE(IsWalkable(Yard));
  EXPECT_EQ(CodeOf<BuildingDestroyOnQuestOutbound>(destroy), LogicCode::BUILDING_NOT_FOUND);
}

}  // namespace

}  // namespace Hearth::Testing
