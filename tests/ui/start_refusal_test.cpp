#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "platform/local/local_services.h"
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
using testing::StartsWith;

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

// As the load does when it finds a save's documents damaged. In a data folder, the file is shown where it is.
TEST_F(StartRefusalTest, ARunThatFindsItsSaveDamagedStopsThereAndShowsWhy) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / fmt::format("hearth-refused-{}", getpid());
  for (const fs::path& directory : {fs::path(), folder}) {
    SCOPED_TRACE(directory.string());
    Application game({.DataDirectory = directory, .Language = "en"});
    game.Start();
    Scene::Run(1);
    EXPECT_TRUE(ShownTexts().empty());

    Platform::RefuseStart(StartRefusal(StartRefusal::Reason::DamagedSave, "online.db", "player_money has no level"));
    Scene::Step();
    game.AfterFrames();
    ASSERT_TRUE(game.Refusal());
    EXPECT_EQ(game.Refusal()->Why, StartRefusal::Reason::DamagedSave);
    const std::string shown = (directory / "online.db").string() + ": player_money has no level";
    EXPECT_EQ(game.Refusal()->what(), shown);
    EXPECT_THAT(ShownTexts(), AllOf(Contains("The save is damaged, so the game left it as it is."), Contains(shown)));
    // The log names the file where it is, as the window does.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The game cannot go on: " + shown)));

    // Frames go on, and the refusal stays until the player closes it.
    Scene::Run(5);
    game.AfterFrames();
    EXPECT_THAT(ShownTexts(), Contains("The game cannot start"));
    game.Quit();
  }
  fs::remove_all(folder);
}

// As on a full disk: the refusal stays, and tells both why the save was refused and why the copy chosen was not put
// back. game.log, which the closed folder leaves without a log, says how each restore went.
TEST_F(StartRefusalTest, ABackupPutBackOrNotIsToldInTheWindowAndInTheLog) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / fmt::format("hearth-refusal-{}", getpid());
  const auto log = [&] {
    std::ifstream file(folder / "game.log");
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  {
    Platform::LocalServices services(folder);
    Platform::DataFolder& files = services.Folder;
    files.Copies.AfterPass(files.Online, files.OnDevice, StartTime);
  }
  fs::resize_file(folder / "online.db", 0);
  fs::create_directories(folder / "online.db.new/taken");

  Application game({.DataDirectory = folder, .Language = "en"});
  game.Start();
  Scene::Step();
  auto* screen = Scene::Find<Game::Scripts::ScreenStartRefusal>();
  ASSERT_TRUE(screen);
  EXPECT_THAT(ShownTexts(), Contains("Open the copy from 2026-03-02 09:00 UTC"));
  const std::string refused = "The game cannot start: " + (folder / "online.db").string() + ": the file is empty";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(refused)));
  EXPECT_THAT(log(), HasSubstr(refused));
  for (int tries = 0; tries < 2; ++tries) {
    Scene::Find<Game::Scripts::ScreenStartRefusal>()->OnOpenBackup();
    game.AfterFrames();
    Scene::Step();
    EXPECT_THAT(ShownTexts(),
                AllOf(Contains("The save is damaged, so the game left it as it is."),
                      Contains(AllOf(StartsWith((folder / "online.db").string() + ": the file is empty. "),
                                     HasSubstr("could not be put back")))));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be put back")));
  }
  // Tried again, it tells each reason once.
  const auto shown = ShownTexts();
  const auto told =
      std::ranges::find_if(shown, [](const std::string& text) { return text.find("put back") != std::string::npos; });
  ASSERT_NE(told, shown.end());
  EXPECT_EQ(told->find("put back"), told->rfind("put back")) << *told;
  EXPECT_EQ(fs::file_size(folder / "online.db"), 0);
  EXPECT_THAT(log(), HasSubstr("could not be put back"));

  fs::remove_all(folder / "online.db.new");
  Scene::Find<Game::Scripts::ScreenStartRefusal>()->OnOpenBackup();
  game.AfterFrames();
  Scene::Step();
  EXPECT_FALSE(game.Refusal());
  EXPECT_THAT(log(), HasSubstr("The save was put back from the backup " + (folder / "backups").string()));
  game.Quit();
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Hearth
