// Handing the game over to the test player.
#include "commands.h"
#include "test_player.h"

namespace Hearth::Scenario {
namespace {

// The end is fixed when the command is read, and the check compares it with the wall clock anew at
// each call. With 60 seconds asked for at 12:00:00, it holds from 12:01:00 on.
Check UntilTime(Engine::DateTime end) {
  return [end]() -> std::optional<std::string> {
    if (Engine::WallClock::Now() >= end) return std::nullopt;
    return "there is time left";
  };
}

}  // namespace

void AddPlayCommands(Runner& runner) {
  // The command and the conditions below each hold a copy of this pointer, so the conditions read
  // the very ledger that playing fills, and the player lives as long as the tables do.
  const auto player = std::make_shared<TestPlayer>(runner);
  runner.Commands["play"] = [&runner, player](Words& words) {
    if (words.Accept("report")) return fmt::print("{}", player->Ledger().Report());
    const bool isTimed = words.OneOf<bool>({{"for", true}, {"until", false}});
    // Only the chosen branch runs, so the words left are read either as a duration or as a
    // condition, not both.
    player->PlayUntil(isTimed ? UntilTime(Engine::WallClock::Now() + Engine::Seconds(words.Seconds()))
                              : runner.ReadCondition(words));
  };
  runner.Conditions["waited-for-energy"] = [player](Words& words) {
    return Compare("the wait in seconds", [player] { return player->Ledger().WaitedForEnergy(); }, words);
  };
  // In thousandths of the time after the first half hour.
  const auto perMille = [](int64_t part, int64_t whole) { return whole > 0 ? part * 1000 / whole : 0; };
  // The share is worked out whenever the inner function is called: 90 s of waiting in 3600 s gives
  // 25. It is 0 while no late time has been booked.
  runner.Conditions["late-waited-for-energy"] = [player, perMille](Words& words) {
    return Compare(
        "the wait in thousandths",
        [=] { return perMille(player->Ledger().Totals().WaitedForEnergyLate, player->Ledger().Totals().TimeLate); },
        words);
  };
  runner.Conditions["late-above-twice-cap"] = [player, perMille](Words& words) {
    return Compare(
        "the time in thousandths",
        [=] { return perMille(player->Ledger().Totals().AboveTwiceCapLate, player->Ledger().Totals().TimeLate); },
        words);
  };
  runner.Conditions["longest-idle"] = [player](Words& words) {
    return Compare("the wait in seconds", [player] { return player->Ledger().LongestIdle(); }, words);
  };
}

}  // namespace Hearth::Scenario
