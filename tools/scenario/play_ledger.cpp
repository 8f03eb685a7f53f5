#include "play_ledger.h"

#include <fmt/format.h>

#include "foundation/prelude.h"
#include "player/domain/money/player_money_inventory.h"
#include "player/domain/player.h"

namespace Hearth::Scenario {
namespace {

using namespace Com::Orvan::Vode;

std::string AsTime(int64_t seconds) {
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string AsLine(const std::string& name, int64_t clock, const PlayLedger::Row& row) {
  return fmt::format("| {} | {} | {} | {} | {} | {} |\n", name, AsTime(clock), row.Actions, row.EnergySpent,
                     AsTime(row.WaitedForWork), AsTime(row.WaitedForEnergy));
}

}  // namespace

PlayLedger::Row& PlayLedger::Current() {
  return _levels.try_emplace(Player::Money().Level, Row{.Began = WallClock::Now()}).first->second;
}

int64_t PlayLedger::WaitedForEnergy() const {
  int64_t seconds = 0;
  for (const auto& [level, row] : _levels) seconds += row.WaitedForEnergy;
  return seconds;
}

std::string PlayLedger::Report() const {
  std::string table =
      "| level | reached at | actions | energy spent | waited for work | waited for energy |\n"
      "|---|---|---|---|---|---|\n";
  if (_levels.empty()) return table;
  const auto sinceStart = [&](DateTime time) { return int64_t(TotalSeconds(time - _levels.begin()->second.Began)); };
  Row all;
  for (const auto& [level, row] : _levels) {
    table += AsLine(std::to_string(level), sinceStart(row.Began), row);
    all.Actions += row.Actions;
    all.EnergySpent += row.EnergySpent;
    all.WaitedForWork += row.WaitedForWork;
    all.WaitedForEnergy += row.WaitedForEnergy;
  }
  return table + AsLine("the end", sinceStart(WallClock::Now()), all);
}

}  // namespace Hearth::Scenario
