/*
 * Books what the test player does and waits for, in one row for each level and in totals split at
 * the first half hour. Rows are made on first use, and the start of the lowest level's row is the
 * zero point for all times. Act ends an idle stretch, Idle must be called before the clock moves
 * on, and Sample books the time since the sample before it. Report only reads what these have
 * gathered.
 */
#include "play_ledger.h"

#include <fmt/format.h>

#include "buildings/domain/state/player_building_inventory.h"
#include "foundation/prelude.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Hearth::Scenario {
namespace {

using namespace Com::Orvan::Vode;

constexpr int64_t FirstHalfHour = 30 * 60;

// 3725 seconds become 1:02:05. Hours do not roll over into days: 100000 seconds become 27:46:40.
std::string AsTime(int64_t seconds) {
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string AsLine(const std::string& name, int64_t clock, const PlayLedger::Row& row) {
  return fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} |\n", name, AsTime(clock), row.Actions, row.EnergySpent,
                     AsTime(row.WaitedForWork), AsTime(row.WaitedForEnergy), AsTime(row.AboveTwiceCap),
                     AsTime(row.LongestIdle));
}

// A dash stands for a share of nothing, which also avoids dividing by zero.
std::string AsShare(int64_t part, int64_t whole) {
  return whole > 0 ? fmt::format("{:.1f}%", 100.0 * double(part) / double(whole)) : "-";
}

}  // namespace

PlayLedger::Row& PlayLedger::Current() {
  // The new row is kept only if the level has none yet, so Began stays at the first call made on
  // that level.
  return _levels.try_emplace(Player::Money().Level, Row{.Began = WallClock::Now()}).first->second;
}

void PlayLedger::Act() {
  ++Current().Actions;
  _idleRun = 0;
}

// Waits add up until Act is called: 40 s and then 50 s make an idle run of 90 s. The run goes on
// across a change of level, and its length then counts for the level on which it is noted.
void PlayLedger::Idle(int64_t seconds, bool forEnergy) {
  Row& row = Current();
  (forEnergy ? row.WaitedForEnergy : row.WaitedForWork) += seconds;
  _idleRun += seconds;
  row.LongestIdle = std::max(row.LongestIdle, _idleRun);
  if (!forEnergy) return;
  const int64_t start = int64_t(TotalSeconds(WallClock::Now() - _levels.begin()->second.Began));
  // The part of the wait that still falls in the first 1800 s. A wait of 300 s that starts at 1700
  // gives 100 early and 200 late; one that starts at 2000 gives 1800 - 2000, clamped to 0, so all
  // of it is late.
  const int64_t early = std::clamp<int64_t>(FirstHalfHour - start, 0, seconds);
  _shares.WaitedForEnergyEarly += early;
  _shares.WaitedForEnergyLate += seconds - early;
}

void PlayLedger::Sample() {
  const DateTime now = WallClock::Now();
  Row& row = Current();
  // The first sample has no stretch behind it and only sets the starting point.
  if (_lastSample) {
    const int64_t start = int64_t(TotalSeconds(*_lastSample - _levels.begin()->second.Began));
    const int64_t seconds = int64_t(TotalSeconds(now - *_lastSample));
    const int64_t late = seconds - std::clamp<int64_t>(FirstHalfHour - start, 0, seconds);
    _shares.TimeLate += late;
    // The stretch is judged by the energy held when it began, not by what is held now, so this
    // flag must be read before it is renewed below.
    if (_wasAboveTwiceCap) {
      row.AboveTwiceCap += seconds;
      _shares.AboveTwiceCapLate += late;
    }
  }
  _lastSample = now;
  // Exactly twice the limit does not count: with a limit of 50, 100 is not above and 101 is.
  _wasAboveTwiceCap = Player::Money().GetMoney(MoneyType::ENERGY) > 2 * Player::Building().GetEnergyLimit();
}

int64_t PlayLedger::WaitedForEnergy() const {
  int64_t seconds = 0;
  for (const auto& [level, row] : _levels) seconds += row.WaitedForEnergy;
  return seconds;
}

int64_t PlayLedger::LongestIdle() const {
  int64_t seconds = 0;
  // The largest and not the sum, since each row holds the length of a single stretch.
  for (const auto& [level, row] : _levels) seconds = std::max(seconds, row.LongestIdle);
  return seconds;
}

PlayLedger::Shares PlayLedger::Totals() const { return _shares; }

std::string PlayLedger::Report() const {
  std::string table =
      "| level | reached at | actions | energy spent | waited for work | waited for energy | above twice the cap "
      "| longest idle |\n"
      "|---|---|---|---|---|---|---|---|\n";
  // Without a row there is no start to reckon from, so only the heading is returned.
  if (_levels.empty()) return table;
  const auto sinceStart = [&](DateTime time) { return int64_t(TotalSeconds(time - _levels.begin()->second.Began)); };
  // Gathers the last line of the table. Its Began is never read, as that line shows the present
  // time instead.
  Row all;
  for (const auto& [level, row] : _levels) {
    table += AsLine(std::to_string(level), sinceStart(row.Began), row);
    all.Actions += row.Actions;
    all.EnergySpent += row.EnergySpent;
    all.WaitedForWork += row.WaitedForWork;
    all.WaitedForEnergy += row.WaitedForEnergy;
    all.AboveTwiceCap += row.AboveTwiceCap;
    all.LongestIdle = std::max(all.LongestIdle, row.LongestIdle);
  }
  table += AsLine("the end", sinceStart(WallClock::Now()), all);
  return table + fmt::format(
                     "\nAfter the first half hour: waited for energy {}, above twice the cap {}. Waited for energy "
                     "in the first half hour: {}.\n",
                     AsShare(_shares.WaitedForEnergyLate, _shares.TimeLate),
                     AsShare(_shares.AboveTwiceCapLate, _shares.TimeLate), AsTime(_shares.WaitedForEnergyEarly));
}

}  // namespace Hearth::Scenario
