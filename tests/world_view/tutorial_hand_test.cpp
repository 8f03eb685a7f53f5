/*
 * Puts one small obstacle on an island, points the tutorial hand at it and compares the two on the
 * screen. The obstacle's box is projected from the world through the camera, while the hand's
 * comes from its UI rects, so both end up in screen units.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "quests/view/tutorial/world_tutorial_hand.h"
#include "ui/ui_manager.h"
#include "world_view/island_fixture.h"

namespace Hearth::Testing {
namespace {

using Game::Scripts::Obstacles::Obstacle;
using Game::Scripts::Tutorial::WorldTutorialHand;

constexpr int Driftwood = 30002001;
// Where the tutorial points at an obstacle: above its foot.
constexpr Vec2 AboveObstacle{0, 0.5f};

class TutorialHandTest : public IslandFixture {
 protected:
  static WorldTutorialHand& Hand() {
    Game::Scripts::UiManager::Instance().SpawnTutorialManager();
    auto hands = Scene::Root().GetAllInChildren<WorldTutorialHand>();
    if (hands.empty()) throw std::runtime_error("no hand on the island");
    return *hands.front();
  }
  static Bounds ScreenBox(const SpriteRenderer& picture) {
    const Bounds world = picture.GetNode().WorldTransform().Apply(*picture.LocalBounds());
    const ViewCamera& camera = ViewCamera::Main();
    // Each corner becomes an empty box and the union sorts them, so Min stays below Max even if
    // the projection flips an axis.
    return Bounds{camera.WorldToScreen(world.Min), camera.WorldToScreen(world.Min)}.Union(
        Bounds{camera.WorldToScreen(world.Max), camera.WorldToScreen(world.Max)});
  }
};

TEST_F(TutorialHandTest, ASmallPictureIsPointedAtFromItsEdgeAndNotHidden) {
  auto island = SketchIsland({"....", "...."});
  island.mapObjects.push_back({Driftwood, {2, 1}});
  Show(std::move(island));
  const Ref<Obstacle> driftwood = Game::Scripts::ObstaclesInMap::Of(Island()).GetObject({2, 1});
  ASSERT_TRUE(driftwood);
  WorldTutorialHand& hand = Hand();
  hand.GetNode().SetActive(true);
  hand.PointToTarget(driftwood->GetNode(), AboveObstacle);
  Scene::Step();

  const Bounds target = ScreenBox(*driftwood->GetNode().GetInChildren<SpriteRenderer>());
  const Bounds picture = hand.GetNode().GetInChildren<Image>()->GetRect().ScreenBounds();
  // The centre of the hand's own rect is the point it aims with; its image is a child with
  // separate bounds.
  const Vec2 fingertip = hand.GetRect().ScreenBounds().Center();
  EXPECT_TRUE(target.Contains(fingertip));
  EXPECT_FALSE(picture.Contains(target.Center()));
  // Most of the picture stays in sight.
  const Vec2 hidden = picture.Intersection(target).Size();
  // Boxes that lie apart can give negative sizes, and two negatives would multiply into a false
  // overlap: -10 by -20 would count as 200. For an 80 by 40 target the overlap must stay under
  // 800.
  EXPECT_LT(std::max(hidden.x, 0.0f) * std::max(hidden.y, 0.0f), 0.25f * target.Size().x * target.Size().y);
}

}  // namespace
}  // namespace Hearth::Testing
