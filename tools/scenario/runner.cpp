/*
 * Reads scenario lines and carries them out against the game. A line goes from PlayFile or
 * PlayByHand to Execute, which finds the command by its first word and hands it the rest; commands
 * then let time pass through Step, Wait and Until. Failures travel as exceptions: a file stops at
 * its first one, while play by hand answers and goes on. Logged errors are looked at after each
 * frame, after each command and once more after quitting.
 */
#include "runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "commands.h"
#include "engine/core/content.h"
#include "engine/scene/scene.h"
#include "engine/time/clocks.h"
#include "measure/meters.h"

namespace Hearth::Scenario {

using namespace Engine;

Runner::Runner(LaunchOptions options, std::filesystem::path shots)
    : Game(std::move(options)), _shots(std::move(shots)) {
  // The tables are filled before the game starts. Starting happens in the body, when every member
  // exists, including the log capture that is declared after Game.
  AddCommands(*this);
  Game.Start();
}

bool Runner::PlayFile(const std::filesystem::path& path) {
  try {
    Include(path);
  } catch (const std::exception& failure) {
    Report(failure.what());
    return false;
  }
  // Outside the try block, so an error logged while quitting goes to the caller. Report needs a
  // running game for its picture and its tree.
  Finish();
  return true;
}

bool Runner::PlayByHand(std::istream& input) {
  bool allHeld = true;
  // The output is flushed after every line, so that a program at the other end of a pipe gets its
  // answer before it sends more.
  for (std::string line; std::getline(input, line); std::fflush(stdout)) {
    try {
      Execute(line);
      fmt::print("ok\n");
    } catch (const std::exception& failure) {
      fmt::print("failed: {}\n", failure.what());
      allHeld = false;
      // Include leaves its script on the list when it throws. Without this, later paths would be
      // taken relative to the script that failed.
      _scripts.clear();
    }
  }
  Finish();
  return allHeld;
}

void Runner::Finish() {
  Game.Quit();
  CheckErrors();
}

// Inside scripts/a.txt, "parts/b.txt" becomes scripts/parts/b.txt. Normalizing lets Include
// recognize the same script when its path is written in another way.
std::filesystem::path Runner::Locate(const std::filesystem::path& path) const {
  return (_scripts.empty() ? path : _scripts.back().parent_path() / path).lexically_normal();
}

void Runner::Include(const std::filesystem::path& path) {
  const auto script = Locate(path);
  // Looks at all the scripts being played, so a circle through several files is found too.
  // Including a script twice in a row is fine, as it leaves the list at its end.
  if (std::ranges::count(_scripts, script) > 0) throw Failure(script.string() + " includes itself");
  std::istringstream lines(ReadFile(script));
  _scripts.push_back(script);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      Execute(line);
    } catch (const std::exception& failure) {
      // Each level of inclusion adds its own place and line, so the message leads from the
      // outermost script to the innermost.
      throw Failure(fmt::format("{}:{}: {}\n  {}", script.string(), number, line, failure.what()));
    }
  }
  _scripts.pop_back();
}

void Runner::Execute(std::string_view line) {
  Words words(line);
  // A blank line ends here, before LineBegun is raised.
  if (words.AtEnd()) return;
  const std::string name = words.Next("a command");
  const auto command = Commands.find(name);
  if (command == Commands.end()) throw Failure(fmt::format("unknown command \"{}\"", name));
  LineBegun.Invoke();
  command->second(words);
  // Checked after the command has run, as only then is it known how many words it took. A line
  // with words left over therefore fails with its effect already done.
  words.ExpectEnd();
  // Catches errors from commands that ran no frame.
  CheckErrors();
}

Check Runner::ReadCondition(Words& words) {
  const std::string name = words.Next("a condition");
  const auto condition = Conditions.find(name);
  if (condition == Conditions.end()) throw Failure(fmt::format("unknown condition \"{}\"", name));
  return condition->second(words);
}

Vec2 Runner::ReadPlace(Words& words) {
  const std::string name = words.Next("a place");
  const auto place = Places.find(name);
  return place == Places.end() ? TouchPointOf(name) : place->second(words);
}

void Runner::Step(int frames) {
  if (IsPaused) throw Failure("no frame runs while the game is paused");
  for (; frames > 0; --frames) {
    Scene::Step();
    Game.AfterFrames();
    if (_isOnDisplay) {
      _window->PollEvents();
      if (_window->Show()) {
        ++DrawnFrames;
        DrawnScreens += _window->LastDrawnShare();
      }
    }
    FrameEnded.Invoke();
    // Checked in every frame, so that a long wait stops at the frame that logged the error.
    CheckErrors();
  }
}

void Runner::Wait(double seconds) { Step(RoundToInt(seconds * FrameClock::StepsPerSecond)); }

// The condition is tested before the first frame, so one that already holds costs no time.
// Patience is counted in frames and not in real time: at 60 steps a second, 30 s allow 1800
// frames. The failure quotes the last reason given.
void Runner::Until(const Check& check, double patience) {
  for (int frame = 0; const auto reason = check(); ++frame) {
    if (frame >= patience * FrameClock::StepsPerSecond) throw Failure(fmt::format("after {} s, {}", patience, *reason));
    Step();
  }
}

std::filesystem::path Runner::OutputPath(const std::string& name) const {
  std::filesystem::create_directories(_shots);
  return _shots / name;
}

void Runner::OpenOnDisplay() {
  _window = std::make_unique<Window>(Application::Title, Window::Mode::OnDisplay);
  _isOnDisplay = true;
}

Window& Runner::GetWindow() {
  if (!_window) _window = std::make_unique<Window>(Application::Title, Window::Mode::OffScreen);
  return *_window;
}

std::filesystem::path Runner::Shoot(const std::string& name) {
  auto path = OutputPath(name + ".png");
  // On a display the step before drew the picture, so the shot only reads it back; off the screen it draws it too.
  if (_isOnDisplay) BeginShotApart();
  GetWindow().Capture().SavePng(path);
  if (_isOnDisplay) EndShotApart();
  return path;
}

void Runner::CheckErrors() {
  // Emptied at every check, so that the captured lines do not pile up over a long scenario.
  _log.Lines.clear();
  for (const std::string& error : _log.TakeErrors()) {
    const auto isPartOfError = [&](const std::string& part) { return error.find(part) != error.npos; };
    // An error is let through if it contains any of the allowed parts; the first one that does not
    // ends the check.
    if (std::ranges::none_of(_allowedErrors, isPartOfError)) throw Failure("the game logged an error: " + error);
  }
}

void Runner::Report(const std::string& failure) {
  fmt::print(stderr, "{}\n", failure);
  // The picture comes first because its path goes through OutputPath, which makes the folder that
  // the text file needs as well.
  const auto picture = Shoot("failure");
  const auto tree = _shots / "failure.txt";
  std::ofstream(tree) << DescribeTree(Scene::Root());
  fmt::print(stderr, "See {} and {}\n", picture.string(), tree.string());
}

}  // namespace Hearth::Scenario
