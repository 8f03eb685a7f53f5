/*
 * Tests rigs and particles in a live scene: poses worked out by hand, clip endings, how often a
 * moving figure's picture changes, and how many particles are alive. Most tests build a node from
 * markup, advance the scene by a set time and then measure.
 */
#include "engine/animation/rig_renderer.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/time/clocks.h"
#include "scene_support/scene_fixture.h"

namespace Hearth::Engine {
namespace {

using AnimationTest = Testing::SceneFixture;

TEST_F(AnimationTest, EveryRigLoadsWithAPictureForEachPartOfEachSkin) {
  auto& figure = Scene::Root().AddChild().Add<RigRenderer>();
  for (const std::string& name : Rig::Names()) {
    for (const auto& [skin, look] : Rig::Get(name).Skins) EXPECT_NO_THROW(figure.SetRig(Rig::Get(name), skin)) << skin;
  }
}

TEST_F(AnimationTest, ABoneCarriesItsChildren) {
  // The arm is the root at (0, 10) and the hand sits 5 to its right. Half a second in, the arm has
  // turned 90 degrees and the hand is at (0, 15); after the last key it stays at 180 degrees, with
  // the hand at (-5, 10).
  const Rig rig{.Bones = {{"arm", -1, {0, 10}}, {"hand", 0, {5, 0}}}};
  const Rig::Clip raise{.Length = 2, .Tracks = {{0, Rig::Channel::Angle, {{0, 0}, {1, 180}}}}};
  EXPECT_LT(glm::distance(rig.Pose(raise, 0.5f)[1].Origin, Vec2(0, 15)), 1e-4);
  EXPECT_LT(glm::distance(rig.Pose(raise, 2)[1].Origin, Vec2(-5, 10)), 1e-4);
}

TEST_F(AnimationTest, AClipReportsItsEndOnceAndNeverAfterItWasReplaced) {
  auto& figure = *Make(R"(<RigRenderer skin="1"/>)").Get<RigRenderer>();
  std::vector<std::string> ended;
  figure.Play("relax", false, [&] { ended.emplace_back("relax"); });
  Scene::Run(0.1);
  figure.Play("poke", false, [&] { ended.emplace_back("poke"); });
  // The queued clip loops, so it is still current after ten seconds and adds no ending of its own.
  figure.Queue("idle", true);
  Scene::Run(10);
  EXPECT_THAT(ended, testing::ElementsAre("poke"));
  EXPECT_EQ(figure.CurrentClip(), "idle");
}

// A figure breathing at rest moves a fraction of a pixel a frame, so its picture steps every few frames; a walk moves
// on in nearly every frame.
TEST_F(AnimationTest, AQuietClipIsShownInStepsOfAboutAPixel) {
  for (const auto& [clip, least, most] : {std::tuple{"idle", 1, 120}, {"walk", 180, 240}}) {
    Node& node = Make(R"(<RigRenderer skin="1"/>)");
    auto& figure = *node.Get<RigRenderer>();
    figure.Play(clip, true);
    // The list holds the screen's units.
    const float pixels = Screen::PixelScale();
    DrawList list;
    DrawScene(list);
    std::vector<DrawList::Vertex> before(list.Vertices().begin(), list.Vertices().end());
    int changes = 0;
    float farthest = 0;
    for (int frame = 0; frame < 240; ++frame) {
      Scene::Step();
      DrawScene(list);
      // Vertices are compared by index, which means something only while their number stays the
      // same.
      ASSERT_EQ(list.Vertices().size(), before.size());
      float step = 0;
      for (size_t i = 0; i < before.size(); ++i) {
        step = std::max(step, glm::distance(list.Vertices()[i].Position, before[i].Position) * pixels);
      }
      // Counts the frames in which any vertex moved at all, however little.
      changes += step > 0;
      farthest = std::max(farthest, step);
      before.assign(list.Vertices().begin(), list.Vertices().end());
    }
    EXPECT_GE(changes, least) << clip;
    EXPECT_LE(changes, most) << clip;
    if (std::string_view(clip) == "idle") EXPECT_LE(farthest, FrameClock::LongestStep + 0.05f);
    // Hidden so that the next clip's figure is drawn and measured alone.
    node.SetActive(false);
  }
}

TEST_F(AnimationTest, AStoppedEmitterLetsItsParticlesDieOut) {
  auto& emitter = *Make(R"(<ParticleEmitter burst="5" rate="30" life="1"/>)").Get<ParticleEmitter>();
  Scene::Run(0.5);
  // The burst of 5 and half a second at 30 a second make 20, all younger than their life of 1.
  EXPECT_NEAR(emitter.ParticleCount(), 20, 1);
  emitter.Stop();
  Scene::Run(0.75);
  // At 1.25 seconds only those born between 0.25 and 0.5 are left, about 7.5. The last of them
  // dies at 1.5.
  EXPECT_NEAR(emitter.ParticleCount(), 7, 1);
  Scene::Run(0.5);
  EXPECT_EQ(emitter.ParticleCount(), 0);
}

}  // namespace
}  // namespace Hearth::Engine
