// hearth-journal: the game, in a window.
#include <sys/stat.h>

#include "app/application.h"
#include "app/command_line.h"
#include "app/window_placement.h"
#include "engine/audio/audio_device.h"
#include "engine/core/content.h"
#include "engine/host/frame_loop.h"
#include "engine/host/message_box.h"
#include "engine/host/window.h"

int main(int argc, char** argv) {
  using namespace Hearth;
  LaunchOptions options;
  CLI::App command("A farming and restoration game.");
  AddLaunchOptions(command, options);
  CLI11_PARSE(command, argc, argv);

  try {
    Engine::Log::SetConsoleLevel(options.IsDevelopment ? Engine::LogLevel::Info : Engine::LogLevel::Off);
    if (options.DataDirectory.empty()) options.DataDirectory = Platform::DefaultDataDirectory();
    // Files only the player reads, also those that a log makes when it rotates.
    umask(S_IRWXG | S_IRWXO);
    // The folder is taken first, so that a refusal is the only window that opens.
    Application game(options);
    // A terminal has the line too, for whoever started the game from one: also of a refusal that the load raises once
    // the game runs, and of one that a backup which cannot be put back changes.
    std::string told;
    const auto tellRefusal = [&] {
      if (!game.Refusal() || game.Refusal()->what() == told) return;
      told = game.Refusal()->what();
      fmt::print(stderr, "hearth-journal: {}\n", told);
    };
    tellRefusal();
    // The window opens where it was when the game last ended, unless --size asks for another, and fitted to the screen
    // that it opens on, also at the first start.
    const auto placementFile = options.DataDirectory / "window.txt";
    const auto placement = command.count("--size")
                               ? std::nullopt
                               : std::optional(ReadWindowPlacement(placementFile).value_or(Engine::WindowPlacement{}));
    Engine::Window window(Application::Title, Engine::Window::Mode::OnDisplay, placement);
    // The picture that the game's installed icons are made from.
    window.SetIcon("atlas_ui/icon_journal");
    Engine::AudioDevice audio;
    game.OpenUrl = Engine::OpenInBrowser;
    game.Start();
    window.FocusChanged.Add([&](bool hasFocus) { game.SetFocused(hasFocus); });
    Engine::RunFrameLoop(
        window,
        [&](bool isPaused) {
          audio.SetPaused(isPaused);
          game.SetPaused(isPaused);
        },
        [&] {
          game.AfterFrames();
          tellRefusal();
        });
    const bool isRefused = game.Refusal().has_value();
    game.Quit();
    if (isRefused) return 1;
    WriteWindowPlacement(placementFile, window.Placement());
    // The log may be on the same failing disk.
    if (const auto& unsaved = game.UnsavedReason()) {
      fmt::print(stderr, "hearth-journal: {}\n", *unsaved);
      return Application::UnsavedExitCode;
    }
  } catch (const Engine::MissingContent& error) {
    // Without content there is no window to tell it in.
    fmt::print(stderr, "hearth-journal: {}\n", error.what());
    Engine::ShowMessageBox(Application::Title, error.what());
    return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "hearth-journal: {}\n", error.what());
    return 1;
  }
}
