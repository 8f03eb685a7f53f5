/*
 * Clears obstacles by hand and by dynamite and checks what follows: the rewards, the walkable
 * cells, the fog, the baskets for overflow, and the places where bushes may regrow. Clearing by
 * hand costs the player energy, while dynamite brings its own. Both must respect quest locks and
 * leave the island's state and its walking graph in agreement.
 */
#include "farm/farm_fixture.h"
#include "gamedata/tables/map_tables.h"

namespace Hearth::Testing {

namespace {

using testing::ElementsAre;

class ClearingTest : public FarmFixture {
 protected:
  static ObstacleExploitOutbound Clear(Cell position) {
    return Send<ObstacleExploitOutbound>(ObstacleExploitInbound{.Position = position});
  }
  static DynamiteShopBuyOutbound Blast(Cell position) {
    return Send<DynamiteShopBuyOutbound>(DynamiteShopBuyInbound{.Type = ShopDynamite, .PlacePosition = position});
  }
};

TEST_F(ClearingTest, ARockLeavesPebblesAndTheFogOpensOnceTheWayIsFree) {
  Hold(Energy(9));
  // The rock takes 8 of the 9 energy and leaves pebbles that need 2, so the gap stays closed and
  // the next try fails.
  EXPECT_EQ(Clear(Gap).TypeAfterExploit, Pebbles);
  EXPECT_FALSE(IsWalkable(Gap));
  EXPECT_EQ(Clear(Gap).ResultCode, LogicCode::NOT_ENOUGH_RESOURCES);

  Hold(Energy(2));
  EXPECT_THAT(Clear(Gap).Cost, IsResource(Energy(2)));
  // The fog is checked after the game has run for a moment, not in the answer to the request.
  Run(0.1);
  EXPECT_TRUE(IsWalkable(Gap));
  EXPECT_TRUE(CurrentIsland::State()->FogOnTop.empty());
  EXPECT_EQ(ItemsOf(Stone), 3);
  EXPECT_EQ(Clear(Gap).ResultCode, LogicCode::MAP_OBJECT_NOT_FOUND);
  // This cell holds a piece of wall, which has no row among the clearable obstacles. That gives a
  // different code from an empty cell.
  EXPECT_EQ(Clear({Gap.x, 1}).ResultCode, LogicCode::MAP_OBSTACLE_DATA_NOT_FOUND);
}

TEST_F(ClearingTest, ACellLockedByAQuestResistsBothHandsAndDynamite) {
  GivenTable<Csv::ObstacleUnlockByQuest>("mapId,posX,posY,questRequirement\n10001000,5,0,100200600");
  Hold(Energy(8));
  EXPECT_EQ(Clear(Gap).ResultCode, LogicCode::MAP_OBSTACLE_LOCK_BY_QUEST);
  // The blast itself is not refused; it leaves the locked rock out of its result.
  EXPECT_TRUE(Blast(Gap).ExplodeResult->Obstacles.empty());
  FinishQuest(CrateQuest);
  EXPECT_TRUE(Clear(Gap).IsSuccess());
}

TEST_F(ClearingTest, OverflowWaitsInABasketUntilThereIsRoom) {
  Hold(Energy(8));
  SetItem(Timber, 99);
  const auto cleared = Clear(Gap);
  // With 99 timber there is room for one more item. The rock gives 2 stone, so one is kept and the
  // other goes into a basket.
  EXPECT_EQ(ItemsOf(Stone), 1);
  const BasketExploitInbound collect{.Position = cleared.NewBaskets.at(0)->Position};
  EXPECT_EQ(CodeOf<BasketExploitOutbound>(collect), LogicCode::ITEM_INVENTORY_FULL);

  SetItem(Timber, 0);
  EXPECT_EQ(CodeOf<BasketExploitOutbound>(collect), 0);
  EXPECT_EQ(ItemsOf(Stone), 2);
  EXPECT_EQ(CodeOf<BasketExploitOutbound>(collect), LogicCode::MAP_OBJECT_NOT_FOUND);
}

TEST_F(ClearingTest, ABlastTakesWhatFitsFromTheCentreOutAndRefundsTheRest) {
  Grow(Bush, {-3, 0});
  Grow(Rock, {-2, 1});
  Grow(Bush, {0, 0});
  Grow(Pebbles, {-2, -6});
  const auto blast = Blast({-2, 0}).ExplodeResult;
  // The dynamite has 10 energy. The nearer bush takes 3, the rock's 8 no longer fit into the 7
  // left, and the farther bush takes 3 more. The remaining 4 are refunded. The pebbles would need
  // just 2, but lie out of reach.
  EXPECT_THAT(blast->Obstacles.Keys(), ElementsAre(Cell{-3, 0}, Cell{0, 0}));
  EXPECT_THAT(blast->Rewards, AreResources({Energy(4), Resource::Item(Timber, 4)}));
  EXPECT_EQ(ItemsOf(Timber), 4);
  EXPECT_TRUE(IsWalkable({0, 0}));
  EXPECT_FALSE(IsWalkable({-2, 1}));
}

// Its place among the bushes that may regrow is given back whichever way it goes.
TEST_F(ClearingTest, ARegrownObstacleThatIsClearedMayGrowAgain) {
  constexpr Cell Regrown{-2, 0};
  const auto positions = [] { return CurrentIsland::State()->MapObjectRegens.at(Bush).Positions; };
  for (const bool byDynamite : {false, true}) {
    Grow(Bush, Regrown);
    // Growing the bush does not enter it among the regrown ones, so the entry is written here for
    // both rounds.
    CurrentIsland::State()->MapObjectRegens.Replace(Bush, {.Type = Bush, .Positions = {Regrown}});
    Hold(Energy(3));
    EXPECT_TRUE(byDynamite ? Blast(Regrown).IsSuccess() : Clear(Regrown).IsSuccess());
    EXPECT_THAT(positions(), testing::IsEmpty()) << "by dynamite: " << byDynamite;
  }
}

TEST_F(ClearingTest, ShopDynamiteIsFreeOnceADayThenComesFromStorageThenCostsGems) {
  SetItem(ShopDynamite, 1);
  EXPECT_FALSE(Blast({}).IsBuy);
  // The free one of the day goes first and leaves the stored one untouched.
  EXPECT_EQ(ItemsOf(ShopDynamite), 1);
  EXPECT_FALSE(Blast({}).IsBuy);
  EXPECT_EQ(Blast({}).ResultCode, LogicCode::NOT_ENOUGH_RESOURCES);
  Hold(Gems(5));
  EXPECT_TRUE(Blast({}).IsBuy);
  Skip(24h);
  // Storage and gems are both used up by now, so this can only be the new day's free one.
  EXPECT_TRUE(Blast({}).IsSuccess());
}

TEST_F(ClearingTest, AMapDynamiteThatHasGoneOffFreesItsCell) {
  const DynamiteMapBuyInbound buy{.ObstaclePosition = MapDynamiteCell};
  EXPECT_EQ(CodeOf<DynamiteMapBuyOutbound>(buy), LogicCode::NOT_ENOUGH_RESOURCES);
  EXPECT_FALSE(IsWalkable(MapDynamiteCell));
  Hold(Gems(2));
  EXPECT_EQ(CodeOf<DynamiteMapBuyOutbound>(buy), 0);
  EXPECT_TRUE(IsWalkable(MapDynamiteCell));
  EXPECT_EQ(CodeOf<DynamiteMapBuyOutbound>(buy), LogicCode::DYNAMITE_NOT_FOUND_IN_MAP);
}

}  // namespace

}  // namespace Hearth::Testing
