#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/application.h"
#include "engine/core/content.h"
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

// A file where the data folder, or a folder above it, should be is told as such, with the advice that fits it, and not
// as a disk that refuses to be written.
TEST_F(StartRefusalTest, AFileInPlaceOfTheDataFolderIsToldAsSuch) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() / fmt::format("hearth-not-a-folder-{}", getpid());
  std::ofstream(file) << "notes";
  for (const fs::path& directory : {file, file / "game"}) {
    SCOPED_TRACE(directory.string());
    Application game({.DataDirectory = directory, .Language = "en"});
    game.Start();
    Scene::Run(1);
    ASSERT_TRUE(game.Refusal());
    EXPECT_THAT(ShownTexts(), AllOf(Contains("A file stands where the game's data folder should be."),
                                    Contains("Move or rename the file, then start again."),
                                    Contains(directory.string() + ": Not a directory")));
    game.Quit();
  }
  EXPECT_EQ(Engine::ReadFile(file), "notes");
  fs::remove(file);
}

// A data folder, or a folder above it, that is a link to a folder that is missing, as on a disk that is not there, or a
// link back to itself, is told as such, and nothing is made where the link leads.
TEST_F(StartRefusalTest, ALinkToAMissingFolderIsToldAsSuch) {
  namespace fs = std::filesystem;
  const fs::path base = fs::temp_directory_path() / fmt::format("hearth-link-{}", getpid());
  fs::create_directories(base);
  fs::create_directory_symlink(base / "unplugged", base / "link");
  fs::create_directory_symlink(base / "loop", base / "loop");
  const std::pair<fs::path, std::string> cases[] = {
      {base / "link", ": it is a link to " + (base / "unplugged").string() + ", which is missing"},
      {base / "link" / "game", ": it is a link to " + (base / "unplugged").string() + ", which is missing"},
      {base / "loop", ": it is a link that leads back to itself"},
  };
  for (const auto& [directory, detail] : cases) {
    SCOPED_TRACE(directory.string());
    Application game({.DataDirectory = directory, .Language = "en"});
    game.Start();
    Scene::Run(1);
    ASSERT_TRUE(game.Refusal());
    EXPECT_THAT(ShownTexts(),
                AllOf(Contains("The game's data folder is a link to a folder that is missing."),
                      Contains("Connect the disk that holds the folder, or make the folder that the link names, then "
                               "start again."),
                      Contains(HasSubstr(detail))));
    game.Quit();
  }
  EXPECT_FALSE(fs::exists(base / "unplugged"));
  fs::remove_all(base);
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

// The log is no part of the save: a game.log that cannot be opened, or written to, puts no copy out of reach.
TEST_F(StartRefusalTest, ABackupIsPutBackWhereGameLogCannotBeWritten) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / fmt::format("hearth-unlogged-{}", getpid());
  const auto immutable = [](const fs::path& file, bool isSo) {
    const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (handle >= 0 && ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = isSo ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ioctl(handle, FS_IOC_SETFLAGS, &flags);
    }
    if (handle >= 0) close(handle);
    // Where the system keeps the flag from the test, a mode does the same for any user but root.
    chmod(file.c_str(), isSo ? S_IRUSR : S_IRUSR | S_IWUSR);
  };
  const std::pair<const char*, std::function<void()>> logs[] = {
      {"a folder",
       [&] {
         fs::remove(folder / "game.log");
         fs::create_directory(folder / "game.log");
       }},
      {"a file that may not be written", [&] { immutable(folder / "game.log", true); }},
  };
  for (const auto& [name, spoil] : logs) {
    SCOPED_TRACE(name);
    {
      Platform::LocalServices services(folder);
      Platform::DataFolder& files = services.Folder;
      files.Copies.AfterPass(files.Online, files.OnDevice, StartTime);
    }
    fs::resize_file(folder / "online.db", 0);
    fs::remove(folder / "game.log");
    std::ofstream(folder / "game.log") << "before\n";
    spoil();
    if (const int handle = open((folder / "game.log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC); handle >= 0) {
      // Neither the flag nor the mode keeps this user from it.
      close(handle);
      fs::remove_all(folder);
      continue;
    }
    Application game({.DataDirectory = folder, .Language = "en"});
    game.Start();
    Scene::Step();
    ASSERT_TRUE(Scene::Find<Game::Scripts::ScreenStartRefusal>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the file is empty")));
    Scene::Find<Game::Scripts::ScreenStartRefusal>()->OnOpenBackup();
    game.AfterFrames();
    Scene::Step();
    EXPECT_FALSE(game.Refusal());
    EXPECT_TRUE(fs::exists(folder / "online.db.replaced-1"));
    game.Quit();
    if (fs::is_regular_file(folder / "game.log")) EXPECT_EQ(fs::file_size(folder / "game.log"), 7u);
    immutable(folder / "game.log", false);
    fs::remove_all(folder);
  }
}

// The copy's time as the clock gave it, however far ahead that was, as the clock of a game played past 2262 is.
TEST_F(StartRefusalTest, TheBackupOfferedShowsWhenItWasMadeWhateverTheClockSaid) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / fmt::format("hearth-refusal-time-{}", getpid());
  const struct {
    Engine::DateTime time;
    const char* shown;
  } cases[] = {
      {Engine::MakeDateTime(2262, 4, 12, 0, 0), "Open the copy from 2262-04-12 00:00 UTC"},
      {Engine::MakeDateTime(2300, 1, 2, 3, 4, 59), "Open the copy from 2300-01-02 03:04 UTC"},
      {Engine::MakeDateTime(9999, 12, 31, 23, 59), "Open the copy from 9999-12-31 23:59 UTC"},
      {Engine::MakeDateTime(1970, 1, 1) - std::chrono::milliseconds(1), "Open the copy from 1969-12-31 23:59 UTC"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.shown);
    {
      Platform::LocalServices services(folder);
      Platform::DataFolder& files = services.Folder;
      files.Copies.AfterPass(files.Online, files.OnDevice, test.time);
    }
    fs::resize_file(folder / "online.db", 0);
    Application game({.DataDirectory = folder, .Language = "en"});
    game.Start();
    Scene::Step();
    EXPECT_THAT(ShownTexts(), Contains(test.shown));
    TakeErrors();
    game.Quit();
    fs::remove_all(folder);
  }
}

}  // namespace
}  // namespace Hearth
