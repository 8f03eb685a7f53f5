#include <gmock/gmock.h>

#include "app/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "startup/view/screen_start_refusal.h"
#include "support/runtime_fixture.h"

namespace Hearth {
namespace {

using Engine::Scene;
using Platform::StartRefusal;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class StartRefusalTest : public Testing::RuntimeFixture {
 protected:
  static std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    const auto* screen = Scene::Find<Game::Scripts::ScreenStartRefusal>();
    if (!screen) return texts;
    for (const Engine::Label* label : screen->GetNode().GetAllInChildren<Engine::Label>()) {
      if (label->IsActiveAndEnabled()) texts.push_back(label->Text());
    }
    return texts;
  }
};

// As the load does when it finds a save's documents damaged.
TEST_F(StartRefusalTest, ARunThatFindsItsSaveDamagedStopsThereAndShowsWhy) {
  Application game({.Language = "en"});
  game.Start();
  Scene::Run(1);
  EXPECT_TRUE(ShownTexts().empty());

  Platform::RefuseStart(StartRefusal(StartRefusal::Reason::DamagedSave, "online.db", "player_money has no level"));
  Scene::Step();
  game.AfterFrames();
  ASSERT_TRUE(game.Refusal());
  EXPECT_EQ(game.Refusal()->Why, StartRefusal::Reason::DamagedSave);
  EXPECT_THAT(ShownTexts(), AllOf(Contains("The save is damaged, so the game left it as it is."),
                                  Contains("online.db: player_money has no level")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("player_money has no level")));

  // Frames go on, and the refusal stays until the player closes it.
  Scene::Run(5);
  game.AfterFrames();
  EXPECT_THAT(ShownTexts(), Contains("The game cannot start"));
  game.Quit();
}

}  // namespace
}  // namespace Hearth
