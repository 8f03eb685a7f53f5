/*
 * Plays scripted fingers and a wheel turn into a scene and checks where the camera ends up and
 * which gesture events came out. Camera, input and picker share one node, and the input's events
 * go into a log as short words. Tests compare that log for taps and holds, and the camera's
 * position and zoom for pans, glides and pinches. Scene time has to run between touches for holds
 * and glides to show.
 */
#include "engine/camera/touch_camera.h"

#include "engine/camera/collider.h"
#include "engine/camera/touch_input.h"
#include "engine/camera/touch_picking.h"
#include "scene_support/scene_fixture.h"

namespace Hearth::Engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 Center{960, 540};

class TouchCameraTest : public Testing::SceneFixture {
 protected:
  // The members declared below are initialised before this body runs, so the input and the log are
  // ready to use here.
  TouchCameraTest() {
    _input.FingerDown.Add([this](Vec2) { _events.emplace_back("down"); });
    _input.Click.Add([this](Vec2) { _events.emplace_back("click"); });
    // Progress is reported along the way; only the value 1, a finished hold, goes into the log.
    _input.LongTapProgress.Add([this](float progress) {
      if (progress == 1) _events.emplace_back("long");
    });
    _input.FingerUp.Add([this] { _events.emplace_back("up"); });
  }

  // 100 screen units to a world unit.
  Node& _node = Make(R"(<Node with="TouchInput TouchCamera TouchPicking" zoom="5.4"/>)");
  // Initialised from _node, so it must stay declared after it.
  TouchInput& _input = *_node.Get<TouchInput>();
  TouchCamera& _camera = *_node.Get<TouchCamera>();
  std::vector<std::string> _events;
};

TEST_F(TouchCameraTest, OnlyAShortStillTouchIsAClick) {
  Tap(Center);
  Tap(Center);
  // A finger trembles a little as it taps.
  Touch(PointerPhase::Down, Center);
  // About 20 screen units from the press, which still counts as a still finger.
  Touch(PointerPhase::Move, Center + Vec2(14, 14));
  Touch(PointerPhase::Up, Center + Vec2(14, 14));
  EXPECT_THAT(std::exchange(_events, {}),
              ElementsAre("down", "click", "up", "down", "click", "up", "down", "click", "up"));
  EXPECT_EQ(_camera.Position(), Vec2(0));

  // A two-second hold gives "long" in place of "click", while a drag and a cancelled touch give
  // neither. All three still end with "up", so listeners can rely on it to close a gesture.
  Touch(PointerPhase::Down, Center);
  Scene::Run(2);
  Touch(PointerPhase::Up, Center);
  Drag(Center, Center + 200.0f);
  Touch(PointerPhase::Down, Center);
  Touch(PointerPhase::Cancel, Center);
  EXPECT_THAT(_events, ElementsAre("down", "long", "up", "down", "up", "down", "up"));
}

TEST_F(TouchCameraTest, PansWithTheFingerGlidesOnAndStopsAtTheBoundary) {
  // The view is 10.8 units high and the boundary 12, so the camera can rise only 0.6 before its
  // top edge meets y = 6. The finger asks for 3. The x axis has room to spare and moves the full
  // 100 / 100 = 1 unit.
  _camera.SetBoundary({{-30, -6}, {30, 6}});
  Touch(PointerPhase::Down, Center);
  Touch(PointerPhase::Move, Center + Vec2(-100, -300));
  EXPECT_FLOAT_EQ(_camera.Position().x, 1);
  EXPECT_NEAR(ViewCamera::Main().VisibleBounds().Max.y, 6, 1e-4);

  Touch(PointerPhase::Up, Center + Vec2(-100, -300));
  Scene::Run(3);
  const Vec2 rest = _camera.Position();
  // The drag alone gave 1, so more than one further unit came from the glide.
  EXPECT_GT(rest.x, 2);
  // Exact equality: the glide must have ended by now, not merely slowed.
  Scene::Run(1);
  EXPECT_EQ(_camera.Position(), rest);
}

TEST_F(TouchCameraTest, AFingerThatRestsBeforeItLiftsLeavesTheCameraWhereItIs) {
  Touch(PointerPhase::Down, Center);
  for (int frame = 1; frame <= 3; ++frame) Touch(PointerPhase::Move, Center + Vec2(100 * frame, 0));
  // The finger rests but still sends moves of one unit, so the earlier speed of 100 units a frame
  // must fade even while moves keep arriving.
  for (int frame = 0; frame < 5; ++frame) Touch(PointerPhase::Move, Center + Vec2(300, frame % 2));
  Touch(PointerPhase::Up, Center + Vec2(300, 0));
  const Vec2 released = _camera.Position();
  Scene::Run(1);
  EXPECT_LT(glm::distance(_camera.Position(), released), 0.05f);
}

TEST_F(TouchCameraTest, ZoomsAboutThePointerWithinItsLimits) {
  // Away from the centre, so a zoom about the middle of the screen would shift the world point
  // under the pointer and fail.
  const Vec2 pointer(400, 800);
  const Vec2 under = ViewCamera::Main().ScreenToWorld(pointer);
  Input::Queue(WheelEvent{pointer, 50});
  Scene::Step();
  EXPECT_EQ(_camera.CamZoom(), _camera.CamZoomMin);
  EXPECT_LT(glm::distance(ViewCamera::Main().ScreenToWorld(pointer), under), 1e-4);

  Touch(PointerPhase::Down, Center);
  Touch(PointerPhase::Down, Center + Vec2(400, 0), 1);
  // The fingers close from 400 to 200 units apart, and 400 / 200 doubles the zoom value. The wheel
  // left it at the minimum, so the result is twice that.
  Touch(PointerPhase::Move, Center + Vec2(200, 0), 1);
  Touch(PointerPhase::Up, Center + Vec2(200, 0), 1);
  Touch(PointerPhase::Up, Center);
  EXPECT_FLOAT_EQ(_camera.CamZoom(), 2 * _camera.CamZoomMin);
  // The second finger adds no events of its own, and a pinch is not a click.
  EXPECT_THAT(_events, ElementsAre("down", "up"));
}

TEST_F(TouchCameraTest, APinchThatTheSystemCancelsLeavesTheCameraWhereItWas) {
  // The window cancels every finger where the first one was last.
  Touch(PointerPhase::Down, Center);
  Touch(PointerPhase::Down, Center + Vec2(400, 0), 1);
  // Finger 1 was 400 units to the right. Read as a move, this position would bring the two fingers
  // together and upset the zoom.
  Touch(PointerPhase::Cancel, Center, 1);
  Touch(PointerPhase::Cancel, Center);
  Scene::Run(1);
  EXPECT_EQ(_camera.Position(), Vec2(0));
  EXPECT_FLOAT_EQ(_camera.CamZoom(), 5.4f);
}

TEST_F(TouchCameraTest, NeitherAGestureFromTheInterfaceNorALockedOnePans) {
  _input.IsOverUi = [](Vec2 point) { return point.y < 100; };
  // Ends over the scene but begins on the interface, and the beginning decides.
  Drag({500, 50}, Center);
  _camera.IsDraggingSceneObject = true;
  Drag(Center, Center + 200.0f);
  Scene::Run(1);
  EXPECT_EQ(_camera.Position(), Vec2(0));

  // Nothing in the test clears the flag, so this drag pans only because the lock ends with the
  // gesture it held.
  Drag(Center, Center + 200.0f);
  EXPECT_NE(_camera.Position(), Vec2(0));
}

TEST_F(TouchCameraTest, ATouchThatEndsOnTheInterfaceOrJoinsOneBegunThereIsNotTheIslands) {
  bool isModalShown = false;
  _input.IsOverUi = [&](Vec2 point) { return isModalShown || point.y < 100; };
  Touch(PointerPhase::Down, Center);
  isModalShown = true;
  // The press was on the scene, but the interface now covers the point, so "up" comes without
  // "click".
  Touch(PointerPhase::Up, Center);
  EXPECT_THAT(std::exchange(_events, {}), ElementsAre("down", "up"));

  // A pinch begun with one finger on a list neither taps, pans nor zooms.
  isModalShown = false;
  Touch(PointerPhase::Down, {500, 50});
  Touch(PointerPhase::Down, Center, 1);
  Touch(PointerPhase::Move, Center + Vec2(300, 0), 1);
  Touch(PointerPhase::Up, Center + Vec2(300, 0), 1);
  // Finger 0 is still down on the interface, so even a clean tap by finger 1 logs nothing.
  Touch(PointerPhase::Down, Center, 1);
  Touch(PointerPhase::Up, Center, 1);
  Touch(PointerPhase::Up, {500, 50});
  EXPECT_THAT(_events, ElementsAre());
  EXPECT_EQ(_camera.Position(), Vec2(0));
  EXPECT_FLOAT_EQ(_camera.CamZoom(), 5.4f);
}

TEST_F(TouchCameraTest, DragsTheSelectedObjectInPlaceOfTheCamera) {
  Node& crate = Make(R"(<Collider hit-size="1"/>)");
  _node.Get<TouchPicking>()->Select(crate.Add<Pickable>());
  // Starts 0.2 units off the crate's centre and travels 300 screen units. The crate must move by 3
  // and keep that offset, not jump its centre to the finger at (3.2, 0.2).
  Drag(Center + 20.0f, Center + Vec2(320, 20));
  EXPECT_LT(glm::distance(crate.Position(), Vec2(3, 0)), 1e-4);
  EXPECT_EQ(_camera.Position(), Vec2(0));

  // The crate has moved to x = 3, so this drag starts beside it and pans the camera although the
  // crate was selected.
  Drag(Center, Center + 200.0f);
  EXPECT_LT(glm::distance(crate.Position(), Vec2(3, 0)), 1e-4);
  EXPECT_NE(_camera.Position(), Vec2(0));
}

}  // namespace
}  // namespace Hearth::Engine
