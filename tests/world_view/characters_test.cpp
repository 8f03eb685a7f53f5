/*
 * Drives Dad and Mom over sketched islands and checks where they go, in which state, and which of
 * them takes an order. Clicks on the map and taps on obstacles start the work; paths and state
 * changes then need scene steps, so most tests run the scene until a condition holds or for a
 * fixed time. Many results rest on the fixture's start: Dad on (0, 0) with strength 2 and Mom on
 * (0, 1) with strength 1.
 */
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "world/domain/graph_extension.h"
#include "world/domain/tile_rules.h"
#include "world/view/characters/ai_tycoon.h"
#include "world/view/characters/character_anima.h"
#include "world/view/characters/state_machine.h"
#include "world_view/island_fixture.h"

namespace Hearth::Testing {
namespace {

using Game::Scripts::Character::Character;
using Game::Scripts::Character::StateId;
using Game::Scripts::Obstacles::Obstacle;
using Game::Scripts::Obstacles::ObstacleState;
using testing::ElementsAre;

class CharactersTest : public IslandFixture {
 protected:
  static Character& Dad() { return *Family().FindCharacter(1); }
  static Character& Mom() { return *Family().FindCharacter(2); }
  static StateId StateOf(const Character& character) { return character.StateMachine->CurrentStateId(); }
  static Cell CellOf(const Character& character) { return Map::MapUtils::WorldToCell(character.Position()); }
  static Ref<Obstacle> ObstacleAt(Cell cell) { return Game::Scripts::ObstaclesInMap::Of(Island()).GetObject(cell); }
  static bool IsCleared() { return Game::Scripts::ObstaclesInMap::Of(Island()).GetAllObjects().empty(); }

  // Two taps on each, the second ones all within one frame.
  static void Order(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) ObstacleAt(cell)->OnSelected(true, nullptr);
    for (const Cell cell : cells) ObstacleAt(cell)->OnSelected(true, nullptr);
  }
};

TEST_F(CharactersTest, TheNearestFreeOneWalksRoundWhatIsInTheWay) {
  Show(SketchIsland({".#..", "...."}));
  VodeMessenger::Publish(Signals::ClickOnMap, {Vec3(At({2, 0}), 0)});
  std::vector<Cell> visited{CellOf(Dad())};
  RunUntil([&] {
    // Notes a cell only when it changes, so the list is the route itself, however many frames each
    // cell takes.
    if (CellOf(Dad()) != visited.back()) visited.push_back(CellOf(Dad()));
    return Dad().Position() == At({2, 0});
  });
  // The rock on (1, 0) blocks the straight way. The route has no diagonal steps and leads through
  // Mom's cell, so a character does not block another.
  EXPECT_THAT(visited, ElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{1, 1}, Cell{2, 1}, Cell{2, 0}));
  EXPECT_EQ(CellOf(Mom()), (Cell{0, 1}));
}

TEST_F(CharactersTest, TheLengthOfAPathChoosesTheGait) {
  Show(SketchIsland({std::string(30, '.'), std::string(30, '.')}));
  // Four cells are walked, five are run and 29 are crossed by teleport, so the change from walking
  // to running lies between four and five.
  for (const auto& [x, gait] : {std::pair(4, StateId::WALK), {5, StateId::RUN}, {29, StateId::TELEPORT}}) {
    Dad().TeleportToWorldPosition(At({0, 0}));
    Dad().OnClickMap(At({x, 0}), true);
    Scene::Step();
    EXPECT_EQ(StateOf(Dad()), gait) << x;
    EXPECT_TRUE(RunUntil([] { return StateOf(Dad()) == StateId::IDLE; }, 2));
    EXPECT_EQ(Dad().Position(), At({x, 0}));
    // Whatever a gait does to the picture on the way, it must be fully opaque on arrival.
    EXPECT_EQ(Dad().Anima->Figure().Alpha(), 1);
  }
}

// Both go right and up the screen.
TEST_F(CharactersTest, AWalkerThatPausesKeepsItsFacingAndATeleportRunsOnWithItsBackShown) {
  Show(SketchIsland({std::string(30, '.'), std::string(30, '.')}));
  const auto isOnTheWay = [](StateId gait) {
    // The state alone is not enough, as it can begin before the first movement; the facing is of
    // interest only once he has left (0, 0).
    return [gait] { return StateOf(Dad()) == gait && Dad().Position() != At({0, 0}); };
  };
  Dad().OnClickMap(At({4, 0}), true);
  ASSERT_TRUE(RunUntil(isOnTheWay(StateId::WALK)));
  EXPECT_FALSE(Dad().Anima->Figure().FlipX);
  // Stops him while his state stays WALK. With no movement left to tell a direction, the facing
  // must stay as it was.
  Dad().AStarAi->MaxSpeed = 0;
  Scene::Run(0.1);
  EXPECT_EQ(StateOf(Dad()), StateId::WALK);
  EXPECT_FALSE(Dad().Anima->Figure().FlipX);

  Dad().TeleportToWorldPosition(At({0, 0}));
  Dad().OnClickMap(At({29, 0}), true);
  ASSERT_TRUE(RunUntil(isOnTheWay(StateId::TELEPORT)));
  Scene::Run(0.1);
  EXPECT_EQ(Dad().Anima->Figure().CurrentClip(), "run_2");
}

TEST_F(CharactersTest, ATelepointIsCrossedWithoutTouchingTheWater) {
  Show(SketchIsland({"...~~~~~~~~~~..", "..~~~~~~~~~~~.."}));
  // Joins the last dry cell on the left, (2, 0), to the first on the right, (13, 0). There is no
  // other way across.
  Map::CurrentIsland::Graph().AddLink({2, 0}, {13, 0});
  Dad().OnClickMap(At({14, 1}), true);
  EXPECT_TRUE(RunUntil([] {
    // The condition runs before every step, so each frame of the crossing is checked and not only
    // the arrival.
    EXPECT_TRUE(TileUtils::IsWalkable(CellOf(Dad())));
    return Dad().Position() == At({14, 1});
  }));
}

TEST_F(CharactersTest, LeftAloneTheyWanderAndRelaxAndAPokeStopsThem) {
  Show(SketchIsland(std::vector(12, std::string(12, '.'))));
  EXPECT_TRUE(RunUntil([] { return StateOf(Dad()) == StateId::RELAX && CellOf(Dad()) != Cell{}; }, 120));
  // The saved position must follow a wanderer, not only someone who was sent.
  EXPECT_EQ(Map::CurrentIsland::State()->CharacterPositions.at(1), CellOf(Dad()));

  ASSERT_TRUE(RunUntil([] { return StateOf(Dad()) == StateId::RUN; }, 120));
  VodeMessenger::Publish(Signals::PickCharacter, {Dad().GetNode()});
  // Taken before any further step, so even one frame of running on would show.
  const Vec2 poked = Dad().Position();
  Scene::Run(0.3);
  EXPECT_EQ(StateOf(Dad()), StateId::POKE);
  EXPECT_EQ(Dad().Position(), poked);
}

TEST_F(CharactersTest, NobodyThinksWhileTheGameIsOutOfFocus) {
  Show(SketchIsland(std::vector(12, std::string(12, '.'))));
  const auto stirs = [] { return StateOf(Dad()) != StateId::IDLE; };
  Family().OnGameFocus(false);
  // The same 20 seconds are enough for a stir once the focus is back, which gives this silence its
  // meaning.
  EXPECT_FALSE(RunUntil(stirs, 20));
  Family().OnGameFocus(true);
  EXPECT_TRUE(RunUntil(stirs, 20));
}

TEST_F(CharactersTest, OrdersOfOneFrameAreAllCarriedOutAndPaidOnce) {
  Show(SketchIsland({"...#", "...#", "...#"}));
  Hold(Energy(50));
  // Read before the orders, since the obstacle is gone afterwards.
  const int64_t price = ObstacleAt({3, 0})->ObstacleData->cost.resourceNumber;
  const Heard cleared(Signals::ExploitObstacleSuccess);
  Order({{3, 0}, {3, 1}, {3, 2}});
  EXPECT_TRUE(RunUntil([&] { return cleared.size() == 3; }, 20));
  EXPECT_TRUE(IsCleared());
  // Six taps on three rocks cost three prices, although two characters share three orders.
  EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 50 - 3 * price);
}

TEST_F(CharactersTest, OnlyACharacterOfExactlyTheWeightIsSent) {
  GivenTable<Csv::ObstacleMaterialData>("type,width,depth,weight,cost\n30005001,1,1,1,energy 1");
  Show(SketchIsland({"...#", "...."}));
  Order({{3, 0}});
  Scene::Run(0.1);
  // Dad is stronger and has the shorter way, two cells against three, yet the weight of 1 goes to
  // Mom.
  EXPECT_TRUE(Mom().TargetObstacle);
  EXPECT_FALSE(Dad().TargetObstacle);
}

TEST_F(CharactersTest, OneWhoseWayIsCutOffGivesTheObstacleUpAndTakesTheNext) {
  // Weight 2 leaves Dad as the only one who can take either rock, so he must drop the first to
  // reach the second.
  GivenTable<Csv::ObstacleMaterialData>("type,width,depth,weight,cost\n30005001,1,1,2,energy 1");
  Show(SketchIsland({".....#", ".~~~~~", "#~~~~~"}));
  Order({{5, 0}, {0, 2}});
  ASSERT_TRUE(RunUntil([] { return StateOf(Dad()) == StateId::WALK; }));
  // Closes the only corridor to (5, 0) after he has set out. The rock is added to the graph alone
  // and has no view.
  Map::GraphExtension::ExportAddedObstacle({SketchRock, {3, 0}});
  EXPECT_TRUE(RunUntil([] { return !ObstacleAt({0, 2}); }));
  EXPECT_EQ(ObstacleAt({5, 0})->ObstacleState, ObstacleState::Free);
}

TEST_F(CharactersTest, WanderingDoesNotReplaceAnOrderThatIsWaitingForItsPath) {
  Show(SketchIsland({"..#", "..."}));
  Dad().OnClickMap(At({2, 1}), true);
  // Comes before any step, while the order above still waits for its path.
  Dad().MoveToRandomPositionNearby(2, false);
  Scene::Step();
  EXPECT_EQ(Dad().Dest(), At({2, 1}));
}

TEST_F(CharactersTest, FromLevelFiveAnOrderSelectsTheNearestReachableNeighbour) {
  Show(SketchIsland({"..#~#", "....~", "...#."}));
  SetLevel(5);
  Order({{2, 0}});
  Scene::Run(0.1);
  // From (2, 0) the rock on (4, 0) is nearer, two cells against three, but water closes it off, so
  // the choice falls on (3, 2).
  EXPECT_EQ(ObstacleAt({3, 2})->ObstacleState, ObstacleState::Selected);
  EXPECT_EQ(ObstacleAt({4, 0})->ObstacleState, ObstacleState::Free);
}

TEST_F(CharactersTest, ABuildingPutOverSomeoneMovesThemAside) {
  Show(SketchIsland({"...", "..."}));
  Map::GraphExtension::ExportAddedObstacle({SketchRock, {0, 1}});
  // Frees (0, 0), the cell that Mom is moved to, and puts Dad where nothing was built, so he must
  // stay.
  Dad().TeleportToWorldPosition(At({2, 1}));
  VodeMessenger::Publish(Signals::FinishMoveBuilding, true);
  EXPECT_EQ(CellOf(Mom()), (Cell{0, 0}));
  EXPECT_EQ(CellOf(Dad()), (Cell{2, 1}));
}

TEST_F(CharactersTest, AReachTestOfAnIslandThatIsLeftIsNeverAnswered) {
  Show(SketchIsland({"..#", "..."}));
  const auto answer = Family().CheckReachAbility(SketchRock, {2, 0});
  Show(HomeIsland);
  // The request fails when its island goes, so whoever waits for the answer is not left waiting.
  EXPECT_TRUE(answer.HasFailed());
}

}  // namespace
}  // namespace Hearth::Testing
