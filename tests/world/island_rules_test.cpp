/*
 * Checks the rules of an island's grid: walking, building, fog, regrowth and the cells that the
 * finders propose. Most tests sketch a small map, load it as the current island through Visit, and
 * compare the outcome cell by cell with an expected chart. The rules read that current island as
 * shared state, so tables and layout must be given before the load. Tests that skip Visit work on
 * the home island.
 */
#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/map_tables.h"
#include "support/game_fixture.h"
#include "support/island_sketch.h"
#include "world/domain/fog_service.h"
#include "world/domain/graph_extension.h"
#include "world/domain/map_service.h"
#include "world/domain/map_utils.h"
#include "world/domain/messages.h"
#include "world/domain/placement_finders.h"
#include "world/domain/player_map_utils.h"
#include "world/domain/position_finders.h"
#include "world/domain/state/resource_basket.h"
#include "world/domain/tile_rules.h"

namespace Hearth::Testing {
namespace {

using namespace Map;
using namespace std::chrono_literals;
using Rows = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int Away = 10001001;
constexpr int Field = 20000010;
constexpr int Hut = 21000010;
constexpr int Bench = 21402010;
constexpr int Bridge = 21801010;
constexpr int Boulder = 30005003;

// In the sketches '.' is open ground, ',' cannot be built on, '~' and '#' block, 'f' is fog over
// open ground, and 'F' and '=' are fog over blocked cells.
class IslandRulesTest : public GameFixture {
 protected:
  IslandRulesTest() {
    GivenTable<Csv::BuildingData>(R"(type,width,depth,walkable,buildingLimit
                                     20000010,2,2,true,2
                                     21000010,2,1,false,1
                                     21402010,1,1,false,9
                                     21801010,2,1,true,1)");
    GivenTable<Csv::ObstacleMaterialData>("type,width,depth\n30005001,1,1\n30005003,2,2");
  }

  static void Visit(ScriptableMapData layout) {
    ScriptableMapData::Provide(Away, std::move(layout));
    CurrentIsland::Load(Away);
  }

  // One character a cell: `sign` where the test holds, else a dot.
  static Rows Chart(char sign, const std::function<bool(Cell)>& test) {
    // Appending by cell.y needs bounds that begin at row 0 and cells that come in ascending x
    // within a row, as for the sketched maps.
    const CellBounds& bounds = CurrentIsland::Ground().GetBounds();
    Rows rows(bounds.Size.y);
    for (const Cell cell : bounds.Cells()) rows[cell.y] += test(cell) ? sign : '.';
    return rows;
  }
  static Rows Blocked() {
    return Chart('#', [](Cell cell) { return !TileUtils::IsWalkable(cell); });
  }
  static Rows FogAfterOpening(Cell root) {
    Singleton::Of<FogService>().OpenFog(root, true);
    Scheduler::Step();
    return Chart('f', [](Cell cell) { return CurrentIsland::State()->FogOnTop.contains(cell); });
  }
};

TEST_F(IslandRulesTest, TheWalkGridMirrorsWhatStandsOnTheIsland) {
  ScriptableMapData layout = SketchIsland({"f.~~#", "..~.,"});
  layout.buildings = {{Bridge, {2, 0}}, {Hut, {4, 1}}};
  Visit(layout);
  // The hut is two wide, so from x = 4 it sticks out of a five-wide map. That is logged, yet its
  // cell inside still blocks. The bridge makes the water at (2, 0) and (3, 0) walkable.
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Invalid building in pathfinding 21000010 (4, 1)")));
  EXPECT_EQ(Blocked(), (Rows{"....#", "..#.#"}));

  GraphExtension::ExportAddedObstacle({Field, {1, 1}});
  GraphExtension::ExportAddedObstacle({Boulder, {0, 0}});
  EXPECT_EQ(Blocked(), (Rows{"##..#", "###.#"}));
  // Clearing the 2x2 footprint from (1, 1) frees that cell but not (2, 1), where the water beneath
  // still blocks.
  GraphExtension::ExportRemovedObstacle({Boulder, {1, 1}});
  EXPECT_EQ(Blocked(), (Rows{"##..#", "#.#.#"}));
}

TEST_F(IslandRulesTest, BuildingNeedsFreeBuildableGroundAndFieldsCountOnlyAtHome) {
  OwnBuilding(Field, {4, 0});
  EXPECT_FALSE(TileUtils::IsBuildable(Cell{5, 1}));
  EXPECT_TRUE(TileUtils::IsBuildable(Cell{6, 0}));

  // The field at home covers (4, 0) to (5, 1), and the same cells here stay buildable.
  Visit(SketchIsland({",#~f..", "......"}));
  CurrentIsland::State()->Baskets[{1, 1}] = MakeShared<ResourceBasket>();
  EXPECT_EQ(Chart('b', [](Cell cell) { return TileUtils::IsBuildable(cell); }), (Rows{"...bbb", "b.bbbb"}));
  // The hut needs its cell and the next one to the right: (0, 1) fails because of the basket at
  // (1, 1), and x = 5 because the map ends.
  EXPECT_EQ(Chart('b', [](Cell cell) { return TileUtils::IsBuildable(Hut, cell); }), (Rows{"...bb.", "..bbb."}));
}

TEST_F(IslandRulesTest, FogOpensAsFarAsCanBeWalkedAndTwoCellsIntoWhatCannot) {
  Visit(SketchIsland({".ffFFFff", ".ffFffff", "========", "========", "========"}));
  const Heard<FogOpenOutbound> opened;
  // The opening walks to x = 2, then goes two side steps into blocked cells: (3, 0) and (4, 0)
  // open, (5, 0) does not. The open ground at (4, 1), behind a blocked cell, stays fogged.
  EXPECT_EQ(FogAfterOpening({0, 0}), (Rows{".....fff", "....ffff", "....ffff", "...fffff", "ffffffff"}));
  EXPECT_THAT(opened, SizeIs(14));
  EXPECT_THAT(opened, testing::Each(testing::Field(&FogOpenOutbound::ObstaclePosition, Cell{0, 0})));
}

TEST_F(IslandRulesTest, FogSpreadsInStepsOfFiveCells) {
  // Fog at 5 is five cells from the root and fog at 10 five from there, but 16 is six further on
  // and stays.
  Visit(SketchIsland({".....f....f.....f"}));
  EXPECT_EQ(FogAfterOpening({0, 0}), (Rows{"................f"}));
}

TEST_F(IslandRulesTest, ABlockedRootOpensFromItsUnfoggedSide) {
  Visit(SketchIsland({"ff###.f"}));
  // The fog at (1, 0) touches the root and still stays, since the opening starts from (5, 0),
  // beyond the blocked cells.
  EXPECT_EQ(FogAfterOpening({2, 0}), (Rows{"ff....."}));
}

TEST_F(IslandRulesTest, ATelepointCarriesPathsAndTheOpeningAcross) {
  GivenTable<Csv::TelepointData>(
      "mapId,buildingType,buildingPosX,buildingPosY,firstPointX,firstPointY,secondPointX,secondPointY\n"
      "10001001,21000010,1,0,0,0,12,0");
  ScriptableMapData layout = SketchIsland({"...~~~~~~~~~ff"});
  layout.buildings = {{Hut, {1, 0}}};
  Visit(layout);
  // The three cells are (0, 0), (12, 0) and (13, 0): the jump over the water counts as one step.
  EXPECT_THAT(CurrentIsland::Graph().FloodFrom({0, 0}).PathTo({13, 0}), SizeIs(3));
  EXPECT_EQ(FogAfterOpening({1, 0}), (Rows{".............."}));
}

TEST_F(IslandRulesTest, APendingOpeningFinishesBeforeTheIslandIsLeft) {
  Visit(SketchIsland({".ff"}));
  Singleton::Of<FogService>().OpenFog({0, 0}, false);
  // No scheduler step runs in between, so the load itself has to finish the opening. The state is
  // then read by map id, because the current island is now home.
  CurrentIsland::Load(HomeIsland);
  EXPECT_THAT(PlayerMapUtils::GetOrCreate(Away)->FogOnTop, IsEmpty());
}

TEST_F(IslandRulesTest, ObstaclesRegrowOneAtATimeUpToTheirNumber) {
  GivenTable<Csv::ObstacleRegenData>(R"(type,groundType,intervalBetweenRegen,maxRegenNumber,levelRequirement
                                        30005001,11000000,60,2,1
                                        30005003,11100000,60,2,9)");
  const auto regrow = [] { return Singleton::Of<MapService>().RegenMapObject(HomeIsland); };
  EXPECT_THAT(regrow(), IsEmpty()) << "there is no building to grow near";

  OwnBuilding(Bench, {0, 0});
  const MapObject first = regrow().at(0);
  EXPECT_FALSE(TileUtils::IsWalkable(first.Position));
  Skip(59s);
  EXPECT_THAT(regrow(), IsEmpty());
  Skip(1s);
  // 59 and 1 seconds make up the interval of 60. Only 30005001 grows, as the other type asks for
  // level 9.
  EXPECT_THAT(regrow(), SizeIs(1));
  Skip(1h);
  EXPECT_THAT(regrow(), IsEmpty());
  // With two grown, even an hour brings no more. Clearing one frees its place, and the time
  // already waited lets the next grow at once.
  CurrentIsland::State()->SetExploitObstacleRegen(first.Type, first.Position);
  EXPECT_THAT(regrow(), SizeIs(1));
}

TEST_F(IslandRulesTest, EmptyCellsComeInRingsAndOnlyAsManyAsThereAre) {
  Visit(SketchIsland({"..#~", "#.#.", ".#~~"}));
  // The ring around (1, 1) includes diagonals and is read row by row, so (0, 0) and (1, 0) come
  // before (0, 2).
  EXPECT_THAT(NearestEmptyPosFinder::Find(Cell{1, 1}, 3), ElementsAre(Cell{1, 1}, Cell{0, 0}, Cell{1, 0}));
  EXPECT_THAT(NearestEmptyPosFinder::Find(Cell{0, 2}, 50), SizeIs(5));
  EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find available empty position, tileMapPos=(0, 2), numberPos=50"));
  EXPECT_THAT(NearestEmptyPosFinder::Find(Vec2(100, -100), 1), ElementsAre(Cell{0, 0}));
}

TEST_F(IslandRulesTest, APlacementStartsAtTheNearestFitOrElseUnderTheCamera) {
  Visit(SketchIsland({".#.#..."}));
  EXPECT_EQ(TutorialFinder::FindNearestValidBuildable(Hut, MapUtils::CellToWorldPosition({0, 0})), (Cell{4, 0}));

  Rows beach(20, std::string(20, ','));
  beach[19] = std::string(20, '.');
  Visit(SketchIsland(beach));
  // The only buildable row is 14 rows away, beyond the search, so the starting cell comes back
  // although the hut does not fit there.
  EXPECT_EQ(TutorialFinder::FindNearestValidBuildable(Hut, MapUtils::CellToWorldPosition({9, 5})), (Cell{9, 5}));
}

TEST_F(IslandRulesTest, AnotherFieldOrDecorationFollowsWhileThePlayerMayHaveOne) {
  OwnBuilding(Field, {-8, 0});
  // The next field is offered one field's width, two cells, to the right.
  EXPECT_EQ(FieldFinder::CheckFieldSpawn(Field, {-8, 0}), (Cell{-6, 0}));
  OwnBuilding(Field, {-6, 0});
  EXPECT_FALSE(FieldFinder::CheckFieldSpawn(Field, {-6, 0}));

  using Source = Building::ConstructionSource;
  GivenTable<Csv::DecorationShopData>("type,cost_1,playerLevel,limit,freeLimit\n21402010,gem 3,1,2,1");
  const auto offers = [](Source source) {
    return DecorationFinder::CheckDecorationSpawn(Bench, {}, source).has_value();
  };
  EXPECT_TRUE(offers(Source::DecorationInShop)) << "the first is free";
  EXPECT_FALSE(offers(Source::Storage));
  Player::Building().AddBuildingToStorage(Bench);
  EXPECT_TRUE(offers(Source::Storage));
  // The stored bench uses up the one free copy, so the next costs 3 gems, which the player does
  // not hold yet.
  EXPECT_FALSE(offers(Source::DecorationInShop));
  Hold(Gems(3));
  EXPECT_TRUE(offers(Source::DecorationInShop));
  OwnBuilding(Bench, {});
  // One stored and one placed reach the shop's limit of 2, well before the building's own limit of
  // 9.
  EXPECT_FALSE(offers(Source::DecorationInShop));
}

}  // namespace
}  // namespace Hearth::Testing
