#include "buildings/domain/state/player_building_in_map.h"
#include "engine/camera/touch_camera.h"
#include "engine/camera/touch_input.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect.h"
#include "gamedata/building_ids.h"
#include "obstacles/view/hint_obstacle.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "production/domain/state/player_building_craft.h"
#include "production/view/fields/world_plant_info.h"
#include "ui/ui_manager.h"
#include "ui/widgets/player_info_prefab.h"
#include "world/view/pick_item_controller.h"
#include "world/view/world_bubble.h"
#include "world_view/island_fixture.h"

namespace Hearth::Testing {
namespace {

using Game::Scripts::WorldBubble;

// Bubbles of the size of a field's panel, each over a point of the home island as the views put theirs up.
class WorldBubblesTest : public IslandFixture {
 protected:
  void SetUp() override {
    IslandFixture::SetUp();
    Show(HomeIsland);
    Templates::AddSource("world_bubbles_test.xml", R"(<templates><template address="test_bubble">
      <Node>
        <ScaleByCamZoom name="bubble" with="WorldBubble" y="0.75">
          <Canvas name="canvas" world="true" layer="World UI" size="0">
            <Rect pivot="bottom" size="280 220" with="Collider" hit-size="280 220" hit-offset="0 110">
              <Rect name="tail" float="true" anchor="bottom" pivot="top" size="48 34"/>
            </Rect>
          </Canvas>
        </ScaleByCamZoom>
      </Node></template>
      <template address="test_shading_modal"><Modal backdrop="0.55"><Rect size="600 300"/></Modal></template>
      <template address="test_clear_modal"><Modal backdrop="0"><Rect size="600 300"/></Modal></template>
      </templates>)");
    Zoom(Camera().CamZoomMax);
  }

  static TouchCamera& Camera() { return *Island().touchCamera; }
  static void Zoom(float zoom) {
    Camera().SetCamZoom(zoom);
    Scene::Step();
  }

  // Its object stands on that point.
  static WorldBubble& BubbleOver(Vec2 point) {
    Node& object = Templates::Instantiate("test_bubble", Island().GetNode());
    object.SetPosition(point);
    return *object.Find("bubble")->Get<WorldBubble>();
  }
  static Vec2 ObjectOnScreen(const WorldBubble& bubble) {
    return ViewCamera::Main().WorldToScreen(bubble.GetNode().Parent()->Position());
  }
  // Where it stands alone, at this zoom.
  static Bounds AloneOverObject(const WorldBubble& bubble) {
    return {bubble.ScreenBounds().Min - bubble.ScreenOffset(), bubble.ScreenBounds().Max - bubble.ScreenOffset()};
  }
  // The width of a bubble, in world units.
  static float WorldWidth(const WorldBubble& bubble) {
    return bubble.ScreenBounds().Size().x / glm::length(ViewCamera::Main().View().X);
  }

  static bool IsHome(const WorldBubble& bubble) { return glm::length(bubble.ScreenOffset()) < 0.01f; }
  static Bounds TailOnScreen(const WorldBubble& bubble) {
    return bubble.GetNode().Find("tail")->Get<Rect>()->ScreenBounds();
  }

  static testing::AssertionResult AreApart(const std::vector<WorldBubble*>& bubbles) {
    for (size_t i = 0; i < bubbles.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        const Bounds common = bubbles[i]->ScreenBounds().Intersection(bubbles[j]->ScreenBounds());
        if (common.Size().x > -WorldBubble::Gap / 2 && common.Size().y > -WorldBubble::Gap / 2) {
          return testing::AssertionFailure() << "bubbles " << j << " and " << i << " are not apart";
        }
      }
    }
    return testing::AssertionSuccess();
  }
  // On the screen, and above its object no farther to the side than about its own width, unless it had to come down
  // from the top of the screen, by at most its height.
  static testing::AssertionResult StandsByItsObject(const WorldBubble& bubble) {
    const Bounds box = bubble.ScreenBounds();
    const Vec2 object = ObjectOnScreen(bubble);
    const Bounds screen{Screen::Area().Min - 0.5f, Screen::Area().Max + 0.5f};
    if (!screen.Contains(box.Min) || !screen.Contains(box.Max)) {
      return testing::AssertionFailure() << "off the screen: " << box.Min.x << " " << box.Min.y << " " << box.Max.x
                                         << " " << box.Max.y << " object " << object.x << " " << object.y;
    }
    if (box.Min.y < object.y - box.Size().y || std::abs(box.Center().x - object.x) > 1.25f * box.Size().x) {
      return testing::AssertionFailure() << "far from its object: " << box.Min.x << " " << box.Min.y << " " << box.Max.x
                                         << " " << box.Max.y << " object " << object.x << " " << object.y;
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(WorldBubblesTest, ThreeCloseTogetherStandApartByTheirObjectsAndTheFirstKeepsItsPlace) {
  const Vec2 middle = Camera().Position();
  WorldBubble& first = BubbleOver(middle);
  Scene::Step();
  const float width = WorldWidth(first);
  // Side by side, one behind the other, and all on one point.
  const std::vector<std::pair<const char*, Vec2>> rows{
      {"side by side", {width / 2, 0}}, {"one behind the other", {0, width / 8}}, {"on one point", {0, 0}}};
  for (const auto& [row, step] : rows) {
    SCOPED_TRACE(row);
    std::vector<WorldBubble*> bubbles{&first, &BubbleOver(middle + step), &BubbleOver(middle - step)};
    for (const float zoom : {Camera().CamZoomMin, Camera().CamZoomMax, Camera().CamZoomMin}) {
      Zoom(zoom);
      EXPECT_TRUE(AreApart(bubbles)) << zoom;
      for (const WorldBubble* bubble : bubbles) EXPECT_TRUE(StandsByItsObject(*bubble)) << zoom;
      EXPECT_TRUE(IsHome(first)) << zoom;
    }
    bubbles[1]->GetNode().Parent()->Destroy();
    bubbles[2]->GetNode().Parent()->Destroy();
    Scene::Step();
  }
}

TEST_F(WorldBubblesTest, AStackThatWouldLeaveTheTopOfTheScreenGoesBesideAndComesDownOverItsObject) {
  // So near the top that a second bubble above the first would leave the screen.
  WorldBubble& probe = BubbleOver(Camera().Position());
  Scene::Step();
  const float height = probe.ScreenBounds().Size().y;
  const Vec2 nearTop = ViewCamera::Main().ScreenToWorld({Screen::Size().x / 2, Screen::Size().y - height / 2});
  probe.GetNode().Parent()->Destroy();
  std::vector<WorldBubble*> bubbles{&BubbleOver(nearTop), &BubbleOver(nearTop), &BubbleOver(nearTop)};
  Scene::Step();
  Scene::Step();
  EXPECT_TRUE(AreApart(bubbles));
  for (const WorldBubble* bubble : bubbles) EXPECT_TRUE(StandsByItsObject(*bubble));
  EXPECT_LT(bubbles[0]->ScreenOffset().y, 0);
  EXPECT_NE(bubbles[1]->ScreenOffset().x, 0);
  EXPECT_NE(bubbles[2]->ScreenOffset().x, 0);
}

TEST_F(WorldBubblesTest, OneJustUnderTheCountersComesDownClearOfThemAndStaysOverItsObject) {
  // As the main screen shows them, across the top.
  Templates::AddSource("world_bubbles_counters.xml", R"(<templates><template address="test_counters">
    <Canvas layer="UI" order="100">
      <PlayerInfoPrefab anchor="top" y="-14" size="900 120">
        <Button name="button_avatar" size="100"/><Button name="button_buy_energy"/><Button name="button_buy_gem"/>
      </PlayerInfoPrefab>
    </Canvas></template></templates>)");
  Templates::Instantiate("test_counters", Scene::Root());
  WorldBubble& probe = BubbleOver(Camera().Position());
  Scene::Step();
  const auto counters = Game::Scripts::PlayerInfoPrefab::ScreenArea();
  ASSERT_TRUE(counters);
  const Bounds alone = AloneOverObject(probe);
  const float aboveObject = alone.Max.y - ObjectOnScreen(probe).y;
  probe.GetNode().Parent()->Destroy();
  // Its top would stand under the counters, nearer them than the room kept between bubbles, or touch them.
  for (const float below : {WorldBubble::Gap / 2, 0.0f}) {
    SCOPED_TRACE(below);
    const Vec2 object{counters->Center().x, counters->Min.y - below - aboveObject};
    WorldBubble& bubble = BubbleOver(ViewCamera::Main().ScreenToWorld(object));
    Scene::Step();
    Scene::Step();
    EXPECT_NEAR(bubble.ScreenOffset().x, 0, 0.5f);
    EXPECT_LE(bubble.ScreenBounds().Max.y, counters->Min.y - WorldBubble::Gap + 0.5f);
    EXPECT_TRUE(StandsByItsObject(bubble));
    bubble.GetNode().Parent()->Destroy();
    Scene::Step();
  }
}

// As the main screen's buttons at its bottom corner: one whose place is under them stands above them, and one that has
// no room near its object, there, hides rather than stand under them.
TEST_F(WorldBubblesTest, OneWhosePlaceIsUnderTheMainScreensButtonsStandsClearOfThemOrHides) {
  Templates::AddSource("world_bubbles_buttons.xml", R"(<templates><template address="test_buttons" w="400" h="140">
    <Canvas layer="UI" order="100">
      <Rect name="group" with="HudArea" anchor="bottom" y="20" layout="row" gap="20">
        <Button size="{w} {h}"/>
      </Rect>
    </Canvas></template></templates>)");
  WorldBubble& probe = BubbleOver(Camera().Position());
  Scene::Step();
  const Bounds alone = AloneOverObject(probe);
  const float aboveObject = alone.Min.y - ObjectOnScreen(probe).y;
  probe.GetNode().Parent()->Destroy();
  // Room above a row of buttons; none above so tall a button, whose top is nearer the top of the screen than the
  // bubble is high, nor beside it, across the screen.
  for (const auto& [size, isHiding] : {std::pair{Vec2(400, 140), false}, std::pair{Vec2(1900, 960), true}}) {
    SCOPED_TRACE(size.y);
    Node& buttons = Templates::Instantiate("test_buttons", Scene::Root(),
                                           {{"w", fmt::format("{}", size.x)}, {"h", fmt::format("{}", size.y)}});
    Scene::Step();
    const Bounds button = buttons.Find("group")->Child(0).Get<Rect>()->ScreenBounds();
    // Its frame's lower half under the buttons.
    const Vec2 object{button.Center().x, button.Max.y - alone.Size().y / 2 - aboveObject};
    WorldBubble& bubble = BubbleOver(ViewCamera::Main().ScreenToWorld(object));
    Scene::Step();
    Scene::Step();
    EXPECT_EQ(bubble.IsGivingWay(), isHiding);
    if (!isHiding) {
      EXPECT_GE(bubble.ScreenBounds().Min.y, button.Max.y + WorldBubble::Gap - 0.5f);
      EXPECT_TRUE(StandsByItsObject(bubble));
    }
    bubble.GetNode().Parent()->Destroy();
    buttons.Destroy();
    Scene::Step();
  }
}

TEST_F(WorldBubblesTest, OneThatGoesAwayGivesBackItsPlaceAndOneThatComesBackStandsAside) {
  // As an animal's bubble hides, and as what stands over a roof empties while its canvas stays.
  for (const bool wholeNode : {true, false}) {
    SCOPED_TRACE(wholeNode ? "the bubble hides" : "what it holds hides");
    const Vec2 middle = Camera().Position();
    WorldBubble& first = BubbleOver(middle);
    WorldBubble& second = BubbleOver(middle);
    Scene::Step();
    ASSERT_FALSE(IsHome(second));
    Node& hiding = wholeNode ? first.GetNode() : first.GetNode().Child(0);
    hiding.SetActive(false);
    Scene::Step();
    EXPECT_TRUE(IsHome(second));
    // Shown again, it comes after the one that stayed.
    hiding.SetActive(true);
    Scene::Step();
    EXPECT_TRUE(IsHome(second));
    EXPECT_FALSE(IsHome(first));
    EXPECT_TRUE(AreApart({&first, &second}));
    first.GetNode().Parent()->Destroy();
    second.GetNode().Parent()->Destroy();
    Scene::Step();
  }
}

TEST_F(WorldBubblesTest, OneThatStandsAsideLeansItsTailTowardItsObjectWithinItsFrameAndStraightensItAtHome) {
  const Vec2 middle = Camera().Position();
  for (const float zoom : {Camera().CamZoomMin, Camera().CamZoomMax}) {
    SCOPED_TRACE(zoom);
    Zoom(zoom);
    WorldBubble& first = BubbleOver(middle);
    Scene::Step();
    WorldBubble& second = BubbleOver(middle + Vec2(WorldWidth(first) / 2, 0));
    Scene::Step();
    ASSERT_GT(std::abs(second.ScreenOffset().x), 1);
    EXPECT_NEAR(TailOnScreen(first).Center().x, first.ScreenBounds().Center().x, 0.5f);
    const Bounds box = second.ScreenBounds();
    const Bounds tail = TailOnScreen(second);
    const float object = ObjectOnScreen(second).x;
    // Toward its object by over a fifth of its width, and short of the frame's corners.
    EXPECT_LT(std::abs(tail.Center().x - object), std::abs(box.Center().x - object) - box.Size().x / 5);
    EXPECT_GT(tail.Min.x, box.Min.x + 1);
    EXPECT_LT(tail.Max.x, box.Max.x - 1);
    first.GetNode().Parent()->Destroy();
    Scene::Step();
    ASSERT_TRUE(IsHome(second));
    EXPECT_NEAR(TailOnScreen(second).Center().x, second.ScreenBounds().Center().x, 0.5f);
    second.GetNode().Parent()->Destroy();
    Scene::Step();
  }
}

TEST_F(WorldBubblesTest, APlaceGivenFromOutsideIsItsNewPlace) {
  // As the price of an obstacle moves to the next obstacle selected.
  const Vec2 middle = Camera().Position();
  BubbleOver(middle);
  WorldBubble& moving = BubbleOver(middle);
  Scene::Step();
  const float width = WorldWidth(moving);
  ASSERT_FALSE(IsHome(moving));
  moving.GetNode().SetPosition(moving.GetNode().Parent()->Position() + Vec2(3 * width, 0.75f));
  Scene::Step();
  EXPECT_TRUE(IsHome(moving));
  EXPECT_NEAR(AloneOverObject(moving).Center().x, ObjectOnScreen(moving).x + 3 * moving.ScreenBounds().Size().x, 1);
}

TEST_F(WorldBubblesTest, OneThePlayerTappedStandsOverItsObjectAndThoseShownBeforeGiveWayOrHideWhileItShows) {
  WorldBubble& probe = BubbleOver(Camera().Position());
  Scene::Step();
  const float width = WorldWidth(probe);
  const float height = probe.ScreenBounds().Size().y;
  probe.GetNode().Parent()->Destroy();
  // In the middle of the screen there is room beside the tapped one; under the top of the screen, between two more
  // that the player tapped, there is none within reach.
  const Vec2 middle = Camera().Position();
  const Vec2 nearTop = ViewCamera::Main().ScreenToWorld({Screen::Size().x / 2, Screen::Size().y - height * 1.5f});
  const Vec2 beside{width + WorldBubble::Gap / glm::length(ViewCamera::Main().View().X), 0};
  for (const auto& [row, point, neighbours] :
       std::vector<std::tuple<const char*, Vec2, int>>{{"room beside", middle, 0}, {"no room", nearTop, 2}}) {
    SCOPED_TRACE(row);
    WorldBubble& before = BubbleOver(point);
    Scene::Step();
    ASSERT_TRUE(IsHome(before));
    const Collider* own = before.GetNode().GetInChildren<Collider>();
    const auto isTouched = [&] {
      const Vec2 middleOfIt = ViewCamera::Main().ScreenToWorld(before.ScreenBounds().Center());
      const std::vector<Collider*> under = Collider::At(middleOfIt);
      return std::ranges::find(under, own) != under.end();
    };
    const auto alpha = [&] { return before.GetNode().Find("canvas")->Get<Rect>()->Alpha(); };
    ASSERT_TRUE(isTouched());
    std::vector<WorldBubble*> tapped;
    for (const float side : {0.0f, -1.0f, 1.0f}) {
      if (side != 0 && neighbours == 0) continue;
      WorldBubble& bubble = BubbleOver(point + side * beside);
      bubble.SetTapped(true);
      tapped.push_back(&bubble);
    }
    Scene::Step();
    Scene::Step();
    for (const WorldBubble* bubble : tapped) EXPECT_TRUE(IsHome(*bubble));
    if (neighbours == 0) {
      EXPECT_FALSE(before.IsGivingWay());
      EXPECT_TRUE(AreApart({&before, tapped[0]}));
      EXPECT_TRUE(StandsByItsObject(before));
    } else {
      EXPECT_TRUE(before.IsGivingWay());
      EXPECT_FALSE(isTouched());
      EXPECT_EQ(alpha(), 0);
    }
    // Once the tapped ones hide, it is back over its object as it was.
    for (WorldBubble* bubble : tapped) bubble->GetNode().SetActive(false);
    Scene::Step();
    EXPECT_TRUE(IsHome(before));
    EXPECT_FALSE(before.IsGivingWay());
    EXPECT_EQ(alpha(), 1);
    EXPECT_TRUE(isTouched());
    before.GetNode().Parent()->Destroy();
    for (WorldBubble* bubble : tapped) bubble->GetNode().Parent()->Destroy();
    Scene::Step();
  }
}

TEST_F(WorldBubblesTest, OfThoseThePlayerTappedTheLatestStandsOverItsObject) {
  // As a field's panel over the price of an obstacle tapped just before.
  const Vec2 middle = Camera().Position();
  WorldBubble& earlier = BubbleOver(middle);
  earlier.SetTapped(true);
  Scene::Step();
  WorldBubble& later = BubbleOver(middle);
  later.SetTapped(true);
  Scene::Step();
  Scene::Step();
  EXPECT_TRUE(IsHome(later));
  EXPECT_FALSE(IsHome(earlier));
  EXPECT_FALSE(earlier.IsGivingWay());
  EXPECT_TRUE(AreApart({&earlier, &later}));
  EXPECT_TRUE(StandsByItsObject(earlier));
  // Tapped again, the earlier one is the latest.
  earlier.SetTapped(true);
  Scene::Step();
  EXPECT_TRUE(IsHome(earlier));
  EXPECT_FALSE(IsHome(later));
}

TEST_F(WorldBubblesTest, AnObstaclesPriceCountsAsTappedOnlyWhileThePlayersTapKeepsTheObstacleSelected) {
  Show(SketchIsland({".#", ".."}));
  auto& obstacle = *Game::Scripts::ObstaclesInMap::Of(Island()).GetObject({1, 0});
  auto& picking = *Island().pickItemController;
  WorldBubble& price =
      *picking.GetNode().GetInChildren<Game::Scripts::Obstacles::HintObstacle>()->GetNode().Get<WorldBubble>();
  Camera().SetPosition(obstacle.HintPosition());
  for (const bool isTapped : {false, true}) {
    SCOPED_TRACE(isTapped ? "tapped" : "selected by the game");
    // Up by itself where the price stands, before it.
    WorldBubble& before = BubbleOver(obstacle.HintPosition() - Vec2(0, 0.75f));
    Scene::Step();
    const Vec2 point = ViewCamera::Main().WorldToScreen(obstacle.GetNode().Position());
    if (isTapped) {
      Island().touchInput->FingerDown.Invoke(point);
      Island().touchInput->Click.Invoke(point);
    } else {
      picking.PickObstacle(obstacle).Forget();
    }
    ASSERT_TRUE(RunUntil([&] { return price.IsActiveAndEnabled(); }));
    Scene::Step();
    Scene::Step();
    // The one that came up by itself keeps its place before a price that the game put up.
    EXPECT_EQ(IsHome(before), !isTapped);
    if (isTapped) {
      EXPECT_TRUE(IsHome(price));
      EXPECT_TRUE(AreApart({&before, &price}));
      // A tap on empty ground dims the price, which then ranks as one that came up by itself: the one shown before it
      // has its place back.
      const Vec2 ground = Screen::Size() * 0.1f;
      ASSERT_EQ(obstacle.ObstacleState, Game::Scripts::Obstacles::ObstacleState::Selected);
      Island().touchInput->FingerDown.Invoke(ground);
      Island().touchInput->Click.Invoke(ground);
      ASSERT_TRUE(
          RunUntil([&] { return obstacle.ObstacleState == Game::Scripts::Obstacles::ObstacleState::Deselect; }));
      Scene::Step();
      Scene::Step();
      EXPECT_TRUE(price.IsActiveAndEnabled());
      EXPECT_TRUE(IsHome(before));
      EXPECT_FALSE(price.IsGivingWay());

      // Tapped again, it is selected with its price, until a window opens over the island: the price closes, and the
      // obstacle is free again, as its own time would leave it.
      Island().touchInput->FingerDown.Invoke(point);
      Island().touchInput->Click.Invoke(point);
      ASSERT_TRUE(
          RunUntil([&] { return obstacle.ObstacleState == Game::Scripts::Obstacles::ObstacleState::Selected; }));
      ModalContainer& modals = Game::Scripts::UiManager::Instance().Modals();
      modals.Push("test_shading_modal").Forget();
      ASSERT_TRUE(RunUntil([&] { return !price.IsActiveAndEnabled(); }));
      EXPECT_EQ(obstacle.ObstacleState, Game::Scripts::Obstacles::ObstacleState::Free);
      ASSERT_TRUE(RunUntil([&] { return modals.Top() && !modals.IsInTransition(); }));
      modals.Close(*modals.Top()).Forget();
      ASSERT_TRUE(RunUntil([&] { return !modals.Top(); }));
      EXPECT_FALSE(price.IsActiveAndEnabled());
    }
    obstacle.CancelExploit();
    before.GetNode().Parent()->Destroy();
    Scene::Step();
  }
}

// As the account window over the island, whose shade would leave an animal's bubble standing over its title as a tag of
// its own, and the storage, between whose tabs a field's panel that the player tapped would read; and as the hearth's
// window, which opens with no shade beside the hearth whose bubble tells what is cooking.
TEST_F(WorldBubblesTest, UnderAShadingModalThoseUpByThemselvesHideAndComeBackAndThoseTappedBeforeItClose) {
  const Vec2 middle = Camera().Position();
  WorldBubble& first = BubbleOver(middle);
  Scene::Step();
  const Bounds place = first.ScreenBounds();
  // Far enough to either side that none stands aside for another.
  const Vec2 aside(WorldWidth(first) * 1.5f, 0);
  const auto alpha = [](const WorldBubble& bubble) { return bubble.GetNode().Find("canvas")->Get<Rect>()->Alpha(); };
  ModalContainer& modals = Game::Scripts::UiManager::Instance().Modals();
  for (const auto& [key, isShading] : {std::pair{"test_shading_modal", true}, std::pair{"test_clear_modal", false}}) {
    SCOPED_TRACE(key);
    WorldBubble& tapped = BubbleOver(middle + aside);
    tapped.SetTapped(true);
    Scene::Step();
    Scene::Step();
    modals.Push(key).Forget();
    ASSERT_TRUE(RunUntil([&] { return modals.Top() && !modals.IsInTransition(); }));
    Scene::Step();
    EXPECT_EQ(first.IsGivingWay(), isShading);
    EXPECT_EQ(alpha(first), isShading ? 0 : 1);
    EXPECT_NEAR(glm::distance(first.ScreenBounds().Min, place.Min), 0, 0.5f);
    EXPECT_EQ(tapped.GetNode().IsActiveSelf(), !isShading);
    // What the game puts up for the player under the modal, as the next field's panel after a speed-up, stays.
    WorldBubble& later = BubbleOver(middle - aside);
    later.SetTapped(true);
    Scene::Step();
    Scene::Step();
    EXPECT_TRUE(later.GetNode().IsActiveSelf());
    EXPECT_FALSE(later.IsGivingWay());
    EXPECT_EQ(alpha(later), 1);

    modals.Close(*modals.Top()).Forget();
    ASSERT_TRUE(RunUntil([&] { return !modals.Top(); }));
    Scene::Step();
    EXPECT_FALSE(first.IsGivingWay());
    EXPECT_EQ(alpha(first), 1);
    EXPECT_NEAR(glm::distance(first.ScreenBounds().Min, place.Min), 0, 0.5f);
    EXPECT_EQ(tapped.GetNode().IsActiveSelf(), !isShading);
    EXPECT_TRUE(later.GetNode().IsActiveSelf());
    tapped.GetNode().Parent()->Destroy();
    later.GetNode().Parent()->Destroy();
    Scene::Step();
  }
}

// A growing field on the home island, with its panel up as a tap puts it up.
class FieldPanelTest : public IslandFixture {
 protected:
  void SetUp() override {
    IslandFixture::SetUp();
    using Com::Orvan::Vode::Craft::PlayerBuildingCraft;
    constexpr int Wheat = 31003000;
    const auto field = OwnBuilding(Com::Orvan::Vode::Building::BuildingConstant::FIELD_ID, {2, 23});
    field->Crafts.push_back(
        MakeShared<PlayerBuildingCraft>(PlayerBuildingCraft{.CraftingId = Wheat, .StartTime = Now()}));
    Show(HomeIsland);
  }
};

TEST_F(FieldPanelTest, IsAsLargeOnTheScreenAtTheWidestZoomAsAtTheClosest) {
  Node& info = *Island().GetNode().Find("plant_info");
  info.Get<Game::Scripts::VodeField::WorldPlantInfo>()->ShowSpeedUp();
  TouchCamera& camera = *Island().touchCamera;
  camera.SetPosition(At({2, 23}));
  const auto sizeAt = [&](float zoom) {
    camera.SetCamZoom(zoom);
    Scene::Step();
    return info.Find("plant_panel/tail")->Parent()->Get<Rect>()->ScreenBounds().Size();
  };
  const Vec2 closest = sizeAt(camera.CamZoomMin);
  ASSERT_GT(closest.x, 0);
  EXPECT_NEAR(sizeAt(camera.CamZoomMax).x, closest.x, closest.x * 0.02f);
  EXPECT_NEAR(sizeAt((camera.CamZoomMin + camera.CamZoomMax) / 2).x, closest.x, closest.x * 0.02f);
}

// The storage opens over a field's panel that the player tapped: the panel closes for good, as its own time would
// close it, and the next tap puts it up again for its whole time.
TEST_F(FieldPanelTest, ClosesWhenAShadingModalOpensOverIt) {
  Templates::AddSource("field_panel_test.xml", R"(<templates>
    <template address="test_shading_modal"><Modal backdrop="0.55"><Rect size="600 300"/></Modal></template>
    </templates>)");
  Island().touchCamera->SetPosition(At({2, 23}));
  auto& info = *Island().GetNode().Find("plant_info")->Get<Game::Scripts::VodeField::WorldPlantInfo>();
  Node& panel = *info.GetNode().Find("plant_panel");
  info.ShowSpeedUp();
  Scene::Step();
  ASSERT_TRUE(panel.IsActiveSelf());
  ModalContainer& modals = Game::Scripts::UiManager::Instance().Modals();
  modals.Push("test_shading_modal").Forget();
  ASSERT_TRUE(RunUntil([&] { return modals.Top() && !modals.IsInTransition(); }));
  Scene::Step();
  EXPECT_FALSE(panel.IsActiveSelf());
  modals.Close(*modals.Top()).Forget();
  ASSERT_TRUE(RunUntil([&] { return !modals.Top(); }));
  EXPECT_FALSE(panel.IsActiveSelf());

  // Its earlier time does not cut the next one short.
  for (int frame = 0; frame < 60; ++frame) Scene::Step();
  info.ShowSpeedUp();
  for (int frame = 0; frame < 270; ++frame) Scene::Step();
  EXPECT_TRUE(panel.IsActiveSelf());
}

}  // namespace
}  // namespace Hearth::Testing
