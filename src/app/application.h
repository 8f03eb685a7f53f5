// The game as one object: the local services, the views and the start-up, wired together. Whoever owns it runs the
// frames, in a window or from a script.
#pragma once

#include <filesystem>
#include <string>

#include "platform/local/local_services.h"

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
  // Decimal numbers joined by dots, as Settings shows it.
  static const char* Version();

  explicit Application(LaunchOptions options);
  ~Application() { Stop(); }

  // May be called again after Quit or Stop, for another run on the same data.
  void Start();
  void SetPaused(bool isPaused);
  void SetFocused(bool hasFocus);
  // Ends the run as the player does.
  void Quit();
  // Ends the run without the quit handler, as a killed process does.
  void Stop();

  Platform::LocalServices Services;

 private:
  LaunchOptions _options;
};

}  // namespace Hearth
