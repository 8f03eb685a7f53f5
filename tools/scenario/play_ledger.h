// What the test player did and waited for, level by level.
#pragma once

#include <cstdint>
#include <map>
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
  };

  // That of the player's present level.
  Row& Current();
  int64_t WaitedForEnergy() const;
  // As a Markdown table.
  std::string Report() const;

 private:
  std::map<int, Row> _levels;
};

}  // namespace Hearth::Scenario
