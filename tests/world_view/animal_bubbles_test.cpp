/*
 * Puts hens on the home island and checks where their bubbles stand on the screen. HensAt writes
 * the hens into the player's state, shows the island, and moves the views that this creates to the
 * wanted cells. The tests then change the zoom or let time pass and measure the bubbles in screen
 * coordinates after a scene step, which is when they are placed anew.
 */
#include "engine/camera/touch_camera.h"
#include "engine/render/view.h"
#include "engine/ui/rect.h"
#include "production/domain/state/player_animal.h"
#include "production/view/animals/animal.h"
#include "world/domain/state/player_map.h"
#include "world_view/island_fixture.h"

namespace Hearth::Testing {
namespace {

using Game::Scripts::Character::Animal;

// Hungry hens on the home island, each with its bubble up as soon as it stands on the map.
class AnimalBubblesTest : public IslandFixture {
 protected:
  static constexpr int Hen = 101;

  static std::vector<Animal*> HensAt(const std::vector<Cell>& cells) {
    // The state must be filled before the island is shown, because Show creates the views from it.
    // The ids run from 101000 and give the node names, such as "animal_101001" for the second hen.
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      const auto hen = MakeShared<Com::Orvan::Vode::Animal::PlayerAnimal>();
      hen->Id = Hen * 1000 + i;
      hen->Type = Hen;
      Player::Map().Animal.Replace(hen->Id, hen);
    }
    Show(HomeIsland);
    std::vector<Animal*> hens;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      Node* node = Family().GetNode().Find(fmt::format("animal_{}", Hen * 1000 + i));
      EXPECT_TRUE(node) << i;
      // An EXPECT does not end the helper, so it returns an empty list, and the size check in the
      // caller stops the test before it uses a missing hen.
      if (!node) return {};
      hens.push_back(node->Get<Animal>());
      hens.back()->TeleportToWorldPosition(At(cells[i]));
    }
    Island().touchCamera->SetPosition(hens.front()->Position());
    Scene::Step();
    return hens;
  }

  static void Zoom(float zoom) {
    Island().touchCamera->SetCamZoom(zoom);
    Scene::Step();
  }

  static bool IsShown(const Animal& animal) { return animal.GetNode().Find("animal_hint")->IsActive(); }
  // As it stands on the screen, its tail included.
  static Bounds BubbleOf(const Animal& animal) {
    const Node& bubble = *animal.GetNode().Find("bubble");
    return bubble.Get<Rect>()->ScreenBounds().Union(bubble.Find("tail")->Get<Rect>()->ScreenBounds());
  }
  static float ScreenX(const Animal& animal) { return ViewCamera::Main().WorldToScreen(animal.Position()).x; }

  // Every two bubbles on show are apart.
  static testing::AssertionResult AreApart(const std::vector<Animal*>& hens) {
    for (size_t i = 0; i < hens.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        if (!IsShown(*hens[i]) || !IsShown(*hens[j])) continue;
        const Bounds common = BubbleOf(*hens[i]).Intersection(BubbleOf(*hens[j]));
        // Bubbles that only touch have a common area without width or height and count as apart.
        if (common.Size().x > 0 && common.Size().y > 0) {
          return testing::AssertionFailure() << "bubbles " << j << " and " << i << " overlap";
        }
      }
    }
    return testing::AssertionSuccess();
  }
  // Above it, and no farther to the side than about its own width.
  static bool StandsOver(const Animal& animal) {
    const Bounds bubble = BubbleOf(animal);
    const Vec2 feet = ViewCamera::Main().WorldToScreen(animal.Position());
    // Screen y grows upward. A bubble 80 wide may have its centre up to 100 to either side of the
    // feet, but not at 100 itself.
    return bubble.Min.y > feet.y && std::abs(bubble.Center().x - feet.x) < 1.25f * bubble.Size().x;
  }
};

TEST_F(AnimalBubblesTest, TwoAnimalsCloseTogetherShowBothBubblesApartAtEveryZoom) {
  // Side by side, one right behind the other, and on one cell.
  for (const Cell beside : {Cell{3, 1}, Cell{3, 3}, Cell{2, 2}}) {
    SCOPED_TRACE(testing::Message() << "the second hen on " << beside.x << ", " << beside.y);
    const std::vector<Animal*> hens = HensAt({{2, 2}, beside});
    ASSERT_EQ(hens.size(), 2u);
    const TouchCamera& camera = *Island().touchCamera;
    for (const float zoom : {camera.CamZoomMin, camera.CamZoomMax, (camera.CamZoomMin + camera.CamZoomMax) / 2}) {
      Zoom(zoom);
      EXPECT_TRUE(IsShown(*hens[0]) && IsShown(*hens[1])) << zoom;
      EXPECT_TRUE(AreApart(hens)) << zoom;
      EXPECT_TRUE(StandsOver(*hens[0]) && StandsOver(*hens[1])) << zoom;
      // The first to show keeps its place; only the other moves aside.
      EXPECT_NEAR(BubbleOf(*hens[0]).Center().x, ScreenX(*hens[0]), 1) << zoom;
    }
    // The player's state outlives the island, so the next case must start without these hens.
    Player::Map().Animal.clear();
  }
}

TEST_F(AnimalBubblesTest, ABubbleThatNeedsNoRoomStandsOverItsAnimalAgainOnceTheOtherHides) {
  const std::vector<Animal*> hens = HensAt({{2, 2}, {3, 1}});
  ASSERT_EQ(hens.size(), 2u);
  // A larger zoom value shows more of the island, so here the hens are closest together on the
  // screen and the second bubble has to give way.
  Zoom(Island().touchCamera->CamZoomMax);
  const Bounds aside = BubbleOf(*hens[1]);
  hens[0]->GetNode().Find("animal_hint")->SetActive(false);
  Scene::Step();
  EXPECT_FALSE(BubbleOf(*hens[1]) == aside);
  EXPECT_NEAR(BubbleOf(*hens[1]).Center().x, ScreenX(*hens[1]), 1);
  // At the nearest zoom there is room for both, so neither bubble may stay aside when the first
  // comes back.
  Zoom(Island().touchCamera->CamZoomMin);
  hens[0]->GetNode().Find("animal_hint")->SetActive(true);
  Scene::Step();
  EXPECT_TRUE(AreApart(hens));
  EXPECT_NEAR(BubbleOf(*hens[0]).Center().x, ScreenX(*hens[0]), 1);
  EXPECT_NEAR(BubbleOf(*hens[1]).Center().x, ScreenX(*hens[1]), 1);
}

TEST_F(AnimalBubblesTest, BubblesOfAFlockStayApartWhileItWandersAndTheCameraZooms) {
  const std::vector<Animal*> hens = HensAt({{2, 2}, {3, 1}, {3, 2}, {2, 3}});
  ASSERT_EQ(hens.size(), 4u);
  const TouchCamera& camera = *Island().touchCamera;
  const Vec2 start = hens[0]->Position();
  float farthest = 0;
  for (int frame = 0; frame < 40 * 60; ++frame) {
    // Every two seconds the zoom jumps to the other end: frame 0 takes the maximum, frame 120 the
    // minimum, frame 240 the maximum again.
    if (frame % 120 == 0) Island().touchCamera->SetCamZoom(frame % 240 ? camera.CamZoomMin : camera.CamZoomMax);
    Scene::Step();
    ASSERT_TRUE(AreApart(hens)) << "frame " << frame;
    farthest = std::max(farthest, glm::length(hens[0]->Position() - start));
  }
  // Without this a flock that never moved would pass as well.
  EXPECT_GT(farthest, 1);
}

}  // namespace
}  // namespace Hearth::Testing
