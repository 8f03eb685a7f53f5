// The game as one object: the local services, the views and the start-up, wired together. Whoever owns it runs the
// frames, in a window or from a script.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/local/local_services.h"
#include "platform/start_refusal.h"

namespace Hearth {

struct LaunchOptions {
  // Empty keeps everything in memory.
  std::filesystem::path DataDirectory;
  // The device's language. Empty takes the system's.
  std::string Language;
  bool IsDevelopment = false;
};

class Application {
 public:
  static constexpr const char* Title = "Hearth Journal";
  // The exit code of a game that quit with its last save failed. A refused start exits with 1, and a usage error
  // with 2.
  static constexpr int UnsavedExitCode = 3;
  // Decimal numbers joined by dots, as Settings shows it.
  static const char* Version();

  // Takes the data folder, before any window opens. A folder that cannot be used is kept in Refusal, which Start shows
  // in place of the game.
  explicit Application(LaunchOptions options);
  ~Application() { Stop(); }

  // May be called again after Quit or Stop, for another run on the same data.
  void Start();
  void SetPaused(bool isPaused);
  void SetFocused(bool hasFocus);
  // Ends the run as the player does. A last save that fails, or whose checkpoint fails, is logged as an error and kept
  // in UnsavedReason.
  void Quit();
  // Ends the run without the quit handler, as a killed process does.
  void Stop();
  // Ends the run as the player does and closes the data folder; then opens it again and starts, as the next start of
  // the program does. `whileClosed` runs in between.
  void Reopen(const std::function<void()>& whileClosed = {});
  // After each batch of frames: stops a run that has found its save damaged and shows why, and puts the newest backup
  // back when the player has chosen it.
  void AfterFrames();

  // There are none while the start is refused.
  Platform::LocalServices& Services();
  const std::optional<Platform::StartRefusal>& Refusal() const { return _refusal; }
  const LaunchOptions& Options() const { return _options; }
  // Why the last save of the run that Quit ended may not be on the disk, naming the file and the cause; none where it
  // is, or where there was nothing to save.
  const std::optional<std::string>& UnsavedReason() const { return _unsavedReason; }

  // Given to every run's services.
  std::function<void(const std::string&)> OpenUrl;

 private:
  void OpenFolder();
  void ShowRefusal();

  LaunchOptions _options;
  std::unique_ptr<Platform::LocalServices> _services;
  // Held while a refusal is shown, so that no other game opens the folder that a backup may be put back into.
  std::optional<Platform::GameLock> _refusedFolder;
  std::optional<Platform::StartRefusal> _refusal;
  // Why the save was refused, as it was before a restore that failed added its own reason.
  std::optional<std::string> _refusedDetail;
  std::optional<std::string> _unsavedReason;
  // The refusal was found by the running game, not when the folder opened: a start after a stop looks again.
  bool _isRefusedWhileRunning = false;
  bool _isRunning = false;
  bool _isBackupChosen = false;
};

}  // namespace Hearth
