// Handing the game over to the test player.
#include "commands.h"
#include "test_player.h"

namespace Hearth::Scenario {
namespace {

Check UntilTime(Engine::DateTime end) {
  return [end]() -> std::optional<std::string> {
    if (Engine::WallClock::Now() >= end) return std::nullopt;
    return "there is time left";
  };
}

}  // namespace

void AddPlayCommands(Runner& runner) {
  const auto player = std::make_shared<TestPlayer>(runner);
  runner.Commands["play"] = [&runner, player](Words& words) {
    if (words.Accept("report")) return fmt::print("{}", player->Ledger().Report());
    const bool isTimed = words.OneOf<bool>({{"for", true}, {"until", false}});
    player->PlayUntil(isTimed ? UntilTime(Engine::WallClock::Now() + Engine::Seconds(words.Seconds()))
                              : runner.ReadCondition(words));
  };
  runner.Conditions["waited-for-energy"] = [player](Words& words) {
    return Compare("the wait in seconds", [player] { return player->Ledger().WaitedForEnergy(); }, words);
  };
}

}  // namespace Hearth::Scenario
