// hearth-scenario: plays a script against the whole game on a virtual clock. docs/scenarios.md has the language.
#include <iostream>

#include "app/command_line.h"
#include "engine/core/random.h"
#include "engine/time/clocks.h"
#include "runner.h"

// Exits with 0 when the script held, 1 when it failed or an exception got here, and
// UnsavedExitCode when it held but the game gives an UnsavedReason.
int main(int argc, char** argv) {
  using namespace Hearth;
  using namespace Engine;
  LaunchOptions options{.Language = "en"};
  std::string script;
  std::string clock = "2026-03-02T09:00:00Z";
  std::filesystem::path shots = "shots";
  uint64_t seed = 1;
  bool isOnDisplay = false;
  CLI::App command("Plays a scenario of Hearth Journal without a display.", "hearth-scenario");
  command.option_defaults()->always_capture_default();
  command.add_option("script", script, "The scenario, or - to answer standard input line by line")
      ->required()
      ->type_name("FILE");
  AddLaunchOptions(command, options);
  command.add_option("--seed", seed, "Fixes every random draw")->type_name("N");
  command.add_option("--clock", clock, "The date and time at the start")->type_name("TIME");
  command.add_option("--language", options.Language, "The device's language")->type_name("CODE");
  command.add_option("--shots", shots, "Where pictures go")->type_name("DIR");
  command.add_flag("--window", isOnDisplay, "Shows each frame in a window on the display, as the game does");
  // A status means that the run ends here with it; none means to go on.
  if (const auto status = ParseCommandLine(command, argc, argv)) return *status;

  try {
    const auto start = ParseIso8601(clock);
    if (!start) throw std::runtime_error(fmt::format("\"{}\" is not an ISO 8601 date and time", clock));
    // The clock and the seed are set before the runner, and with it the game, is built, so that
    // whatever reads the time or draws a number while starting gets the fixed values.
    WallClock::Set(*start);
    Random::Seed(seed);
    Log::SetConsoleLevel(options.IsDevelopment ? LogLevel::Info : LogLevel::Off);
    Scenario::Runner runner(options, shots);
    // A refusal is only reported: the script still plays.
    if (runner.Game.Refusal()) fmt::print(stderr, "hearth-scenario: {}\n", runner.Game.Refusal()->what());
    if (isOnDisplay) runner.OpenOnDisplay();
    const bool isHeld = script == "-" ? runner.PlayByHand(std::cin) : runner.PlayFile(script);
    // A script that did not hold returns 1 before the save is looked at, so UnsavedExitCode stands
    // for a script that held.
    if (!isHeld) return 1;
    if (const auto& unsaved = runner.Game.UnsavedReason()) {
      fmt::print(stderr, "hearth-scenario: {}\n", *unsaved);
      return Application::UnsavedExitCode;
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "hearth-scenario: {}\n", error.what());
    return 1;
  }
}
