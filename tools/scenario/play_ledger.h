// What the test player did and waited for, level by level.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/time/clocks.h"

namespace Hearth::Scenario {

class PlayLedger {
 public:
  struct Row {
    Engine::DateTime Began;
    int Actions = 0;
    int64_t EnergySpent = 0;
    // In seconds.
    int64_t WaitedForWork = 0;
    int64_t WaitedForEnergy = 0;
    int64_t AboveTwiceCap = 0;
    // The longest stretch of waiting between two actions.
    int64_t LongestIdle = 0;
  };
  // Over the whole game, split at the end of the first half hour, when a new player is to wait for nothing.
  struct Shares {
    int64_t WaitedForEnergyEarly = 0;
    int64_t WaitedForEnergyLate = 0;
    int64_t AboveTwiceCapLate = 0;
    int64_t TimeLate = 0;
  };

  // That of the player's present level.
  Row& Current();
  // Ends the wait with nothing to do.
  void Act();
  // Before the clock moves on by so many seconds with nothing to do.
  void Idle(int64_t seconds, bool forEnergy);
  // Notes the energy that the player holds from now on.
  void Sample();

  int64_t WaitedForEnergy() const;
  int64_t LongestIdle() const;
  Shares Totals() const;
  // As a Markdown table.
  std::string Report() const;

 private:
  std::map<int, Row> _levels;
  int64_t _idleRun = 0;
  std::optional<Engine::DateTime> _lastSample;
  bool _wasAboveTwiceCap = false;
  Shares _shares;
};

}  // namespace Hearth::Scenario
