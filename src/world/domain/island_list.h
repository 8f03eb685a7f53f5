// The islands among which the player chooses where to sail.
#pragma once

#include <cstdint>
#include <vector>

namespace Com::Orvan::Vode::Map {

struct IslandCellData {
  bool IsUnlocked() const { return levelRequire < 1 && questIdRequire < 1; }

  int mapId = 0;
  // The player is on it.
  bool currentLocate = false;
  // What is still missing; below 1 once it is met.
  int levelRequire = 0;
  int questIdRequire = -1;
  // When a sinking story island disappears, in Unix seconds; 0 for any other.
  int64_t deleteTime = 0;
};

// The newest first and home last, with the open event's islands just before home. Asking joins that event.
std::vector<IslandCellData> CreateCellIslandData();

}  // namespace Com::Orvan::Vode::Map
