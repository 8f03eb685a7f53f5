// Plays a scenario against the whole game, without a display and as fast as it can. The language is four tables that
// the files of commands fill.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/host/window.h"
#include "words.h"

namespace Hearth::Scenario {

// Nothing when the condition holds now; otherwise what is the case instead.
using Check = std::function<std::optional<std::string>()>;

class Runner {
 public:
  static constexpr double DefaultPatience = 30;

  Runner(LaunchOptions options, std::filesystem::path shots);

  // Each is given the words after its name. A command must take them all.
  std::map<std::string, std::function<void(Words&)>> Commands;
  // What `expect` and `until` test.
  std::map<std::string, std::function<Check(Words&)>> Conditions;
  // What `set` changes.
  std::map<std::string, std::function<void(Words&)>> Setters;
  // Where a finger may go, in screen units. Any other word is the name of a node.
  std::map<std::string, std::function<Engine::Vec2(Words&)>> Places;

  Application Game;
  bool IsPaused = false;
  // Of those shown in the window on the display, those that drew a picture.
  int DrawnFrames = 0;
  // Of the pictures drawn in the window, the screens of pixels drawn again.
  double DrawnScreens = 0;
  Engine::Listeners<> LineBegun;
  Engine::Listeners<> FrameEnded;

  // Stops at the first line that fails, reports it with a picture and the tree, and returns false.
  bool PlayFile(const std::filesystem::path& path);
  // Answers each line with "ok" or "failed: ..." and goes on. Returns whether all held.
  bool PlayByHand(std::istream& input);

  // A path in a script is relative to that script.
  std::filesystem::path Locate(const std::filesystem::path& path) const;
  void Include(const std::filesystem::path& path);
  void Execute(std::string_view line);
  Check ReadCondition(Words& words);
  Engine::Vec2 ReadPlace(Words& words);

  // Fails as soon as a frame logs an error that has not been allowed.
  void Step(int frames = 1);
  void Wait(double seconds);
  void Until(const Check& check, double patience = DefaultPatience);
  void AllowError(std::string part) { _allowedErrors.push_back(std::move(part)); }
  // A file in the folder of the pictures, which is made if need be.
  std::filesystem::path OutputPath(const std::string& name) const;
  // Off the screen, and opened on first use, unless OpenOnDisplay has opened one on the display. Such a window shows
  // every frame once it has run, as the game's does.
  Engine::Window& GetWindow();
  void OpenOnDisplay();
  bool IsOnDisplay() const { return _isOnDisplay; }
  // Returns the picture's path.
  std::filesystem::path Shoot(const std::string& name);

 private:
  void CheckErrors();
  void Report(const std::string& failure);
  void Finish();

  std::filesystem::path _shots;
  // The scripts being played, the outermost first.
  std::vector<std::filesystem::path> _scripts;
  Engine::LogCapture _log;
  std::vector<std::string> _allowedErrors;
  std::unique_ptr<Engine::Window> _window;
  bool _isOnDisplay = false;
};

}  // namespace Hearth::Scenario
