#include "engine/animation/rig_renderer.h"
#include "engine/particles/particle_emitter.h"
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
  figure.Queue("idle", true);
  Scene::Run(10);
  EXPECT_THAT(ended, testing::ElementsAre("poke"));
  EXPECT_EQ(figure.CurrentClip(), "idle");
}

TEST_F(AnimationTest, AStoppedEmitterLetsItsParticlesDieOut) {
  auto& emitter = *Make(R"(<ParticleEmitter burst="5" rate="30" life="1"/>)").Get<ParticleEmitter>();
  Scene::Run(0.5);
  EXPECT_NEAR(emitter.ParticleCount(), 20, 1);
  emitter.Stop();
  Scene::Run(0.75);
  EXPECT_NEAR(emitter.ParticleCount(), 7, 1);
  Scene::Run(0.5);
  EXPECT_EQ(emitter.ParticleCount(), 0);
}

}  // namespace
}  // namespace Hearth::Engine
