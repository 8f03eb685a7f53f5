// Waiting, checking, and the life of the process.
#include "commands.h"
#include "engine/time/clocks.h"

namespace Hearth::Scenario {

using namespace Engine;

Check Compare(std::string what, std::function<int64_t()> measure, Words& words) {
  using Relation = std::function<bool(int64_t, int64_t)>;
  const auto holds = words.OneOf<Relation>({{"==", std::equal_to()},
                                            {"!=", std::not_equal_to()},
                                            {">=", std::greater_equal()},
                                            {"<=", std::less_equal()},
                                            {">", std::greater()},
                                            {"<", std::less()}});
  return [what, measure, holds, wanted = words.Integer()]() -> std::optional<std::string> {
    if (holds(measure(), wanted)) return std::nullopt;
    return fmt::format("{} is {}", what, measure());
  };
}

void AddFlowCommands(Runner& runner) {
  auto& commands = runner.Commands;
  commands["wait"] = [&](Words& words) { runner.Wait(words.Seconds()); };
  commands["skip"] = [](Words& words) { WallClock::Advance(Seconds(words.Seconds())); };
  commands["expect"] = [&](Words& words) {
    if (const auto reason = runner.ReadCondition(words)()) throw Failure(*reason);
  };
  commands["until"] = [&](Words& words) {
    const Check check = runner.ReadCondition(words);
    runner.Until(check, words.Accept("within") ? words.Seconds() : Runner::DefaultPatience);
  };
  runner.Conditions["not"] = [&](Words& words) -> Check {
    return [check = runner.ReadCondition(words)] {
      return check() ? std::nullopt : std::optional<std::string>("it holds");
    };
  };

  commands["include"] = [&](Words& words) { runner.Include(words.Next("a file")); };
  commands["allow-error"] = [&](Words& words) { runner.AllowError(words.Next("the error's text")); };
  commands["shot"] = [&](Words& words) { runner.Shoot(words.Next("the picture's name")); };

  commands["pause"] = [&](Words&) { runner.Game.SetPaused(runner.IsPaused = true); };
  commands["resume"] = [&](Words&) { runner.Game.SetPaused(runner.IsPaused = false); };
  const auto startAgainAfter = [&](void (Application::*end)()) {
    return [&runner, end](Words&) {
      (runner.Game.*end)();
      runner.IsPaused = false;
      runner.Game.Start();
    };
  };
  commands["restart"] = startAgainAfter(&Application::Quit);
  commands["crash"] = startAgainAfter(&Application::Stop);
}

}  // namespace Hearth::Scenario
