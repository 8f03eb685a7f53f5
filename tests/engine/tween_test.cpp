/*
 * Runs tweens on a scene node and checks values, timing and endings against the scene clock.
 * Single tweens, paths and sequences start on their own once built, and Scene::Run or Scene::Step
 * then carries them forward. Finishing and being cut short are kept apart: both resume an awaiter,
 * but only finishing calls OnComplete.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "scene_support/scene_fixture.h"

namespace Hearth::Engine {
namespace {

class TweenTest : public Testing::SceneFixture {
 protected:
  Node& node = Scene::Root().AddChild();
};

TEST_F(TweenTest, CurvesAreContinuousFromZeroToOne) {
  // Covers the values from 0 up to OutBounce, so a curve declared after it would go unchecked.
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      // Neighbouring samples are 0.001 apart and may differ by less than 0.01, so a jump in a
      // curve fails here.
      ASSERT_NEAR(Evaluate(Ease(ease), step / 1000.0f), Evaluate(Ease(ease), (step + 1) / 1000.0f), 0.01f) << ease;
    }
  }
}

TEST_F(TweenTest, ArrivesOnItsLastFrameAndResumesItsAwaiter) {
  const Task<> awaiter = ToTask(Tween::Move(node, {70, 7}, 0.35f).Eased(Ease::OutBack));
  // 0.35 s is 21 frames at 60 a second: after 20 the task is still waiting, and the next one
  // finishes it.
  Scene::Run(20 / 60.0);
  EXPECT_FALSE(awaiter.IsCompleted());
  Scene::Step();
  EXPECT_TRUE(awaiter.IsCompleted());
  // OutBack overshoots its target, so the last frame must land on the exact end value.
  EXPECT_EQ(node.LocalPosition(), Vec2(70, 7));
}

TEST_F(TweenTest, ASequenceStartsEachStepFromWhereTheLastEnded) {
  std::vector<float> seen;
  const auto note = [&] { seen.push_back(node.LocalPosition().x); };
  Tween::Sequence(node)
      .Then(Tween::MoveX(node, 10, 1))
      .Call(note)
      .Pause(1)
      .Then(Tween::MoveX(node, 30, 1).Eased(Ease::Linear))
      .Join(Tween::Scale(node, 2, 0.5f))
      .OnComplete(note);
  // The second move runs from 2 s to 3 s, so this is its midpoint: 10 + (30 - 10) / 2 = 20. Had it
  // taken its start when the sequence was built, x would be 15. The joined scale, begun at 2 s, is
  // just done.
  Scene::Run(2.5);
  EXPECT_NEAR(node.LocalPosition().x, 20, 0.01f);
  EXPECT_EQ(node.LocalScale(), Vec2(2));
  Scene::Run(2);
  EXPECT_THAT(seen, testing::ElementsAre(10, 30));
}

TEST_F(TweenTest, RepeatsAndReverses) {
  int calls = 0;
  Tween::MoveY(node, 10, 0.5f).Yoyo(2);
  // Three rounds of 0.2 s end at 0.6 s; the remaining time shows that no fourth follows.
  Tween::Sequence(node).Pause(0.2f).Call([&] { ++calls; }).Repeat(3);
  Scene::Run(0.5);
  EXPECT_FLOAT_EQ(node.LocalPosition().y, 10);
  Scene::Run(2);
  EXPECT_EQ(node.LocalPosition().y, 0);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, APathPassesThroughItsPoints) {
  // Both legs are 50 units long, so half the time at even speed reaches the middle point.
  Tween::Path(node, {{30, 40}, {60, 0}}, 1).Eased(Ease::Linear);
  Scene::Run(0.5);
  EXPECT_LT(glm::distance(node.LocalPosition(), Vec2(30, 40)), 0.01f);
  Scene::Run(0.5);
  EXPECT_EQ(node.LocalPosition(), Vec2(60, 0));
}

TEST_F(TweenTest, EndingEarlyResumesTheAwaiterWithoutCompleting) {
  const std::function<void(Node&, const Tween&)> endings[] = {
      [](Node&, const Tween& tween) { tween.Kill(); },
      [](Node& target, const Tween&) { Tween::KillAll(target); },
      [](Node& target, const Tween&) { target.Destroy(); },
      [](Node& target, const Tween&) { target.MarkReused(); },
  };
  for (const auto& end : endings) {
    Node& target = node.AddChild();
    const Tween tween = Tween::MoveX(target, 5, 1).OnComplete([] { ADD_FAILURE(); });
    const Task<> awaiter = ToTask(tween);
    Scene::Run(0.2);
    end(target, tween);
    Scene::Step();
    EXPECT_TRUE(awaiter.IsCompleted() && !awaiter.HasFailed());
    // Runs past the tween's full second, so one still alive would complete and fail the test.
    Scene::Run(1);
  }
}

TEST_F(TweenTest, AStepMayDestroyTheOwner) {
  // The node reference is unusable once the node is destroyed; the Ref can still be asked, and
  // then reads false.
  const Ref<Node> owner = node;
  Tween::Sequence(node).Call([&] { node.Destroy(); }).Call([] { ADD_FAILURE(); }).Then(Tween::Scale(node, 2, 1));
  Scene::Run(2);
  EXPECT_FALSE(owner);
}

}  // namespace
}  // namespace Hearth::Engine
