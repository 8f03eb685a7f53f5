/*
 * Searches a sketched island for the nearest obstacle giving one item, first with several
 * obstacles standing, then after those within reach are removed.
 */
#include "obstacles/view/obstacle_scanner.h"

#include "engine/camera/touch_camera.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "world_view/island_fixture.h"

namespace Hearth::Testing {
namespace {

using namespace Game::Scripts::Obstacles;

class ObstacleScannerTest : public IslandFixture {
 protected:
  static constexpr int Stone = 31001005;

  static ObstacleScanner::ScanResult ScanFrom(Cell cell) {
    Island().touchCamera->SetBoundary({Vec2(-100), Vec2(100)});
    Island().touchCamera->SetPosition(At(cell));
    std::optional<ObstacleScanner::ScanResult> result;
    // The coroutine writes into the local above, so it must finish before this function returns.
    Scan(&result).Forget();
    RunUntil([&] { return result.has_value(); });
    return result.value();
  }

  static Task<> Scan(std::optional<ObstacleScanner::ScanResult>* result) {
    *result = co_await ObstacleScanner::FindNearestItem(Stone);
  }
};

TEST_F(ObstacleScannerTest, PassesOverWhatNobodyCanReachAndReportsItOnlyWhenThereIsNothingElse) {
  Show(SketchIsland({".#.#~.#", "....~.."}));
  const auto found = ScanFrom({6, 0});
  EXPECT_TRUE(found.IsFound);
  // The obstacle at {6, 0} is nearest, but the ~ column at x = 4 cuts it off, so {3, 0} wins over
  // the farther {1, 0}.
  EXPECT_EQ(found.Obstacle->tileMapPos, (Cell{3, 0}));

  found.Obstacle->RemoveInMap();
  ObstaclesInMap::Of(Island()).GetObject({1, 0})->RemoveInMap();
  const auto beyond = ScanFrom({0, 0});
  EXPECT_FALSE(beyond.IsFound);
  EXPECT_EQ(beyond.Obstacle->tileMapPos, (Cell{6, 0}));
}

}  // namespace
}  // namespace Hearth::Testing
