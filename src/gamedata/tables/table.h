// What all design tables share. A table is a plain struct: a row type that lists its columns in Describe, the maps that
// Convert builds from the rows, and its lookups. A lookup that finds nothing gives null unless it says otherwise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/time/date_time.h"
#include "gamedata/resource.h"
#include "gamedata/vode_loader.h"

namespace Com::Orvan::Vode::Csv {

using namespace Hearth::Engine;

class Columns;
class Place;

// A requirement below 1, or empty, is always met.
struct LevelRequirement {
  int levelNumber = 0;
};
struct QuestRequirement {
  int questId = 0;
};
struct CharacterRequirement {
  int characterId = 0;
};
struct VersionRequirement {
  std::string version;
};
struct CreatedTimeRequirement {
  DateTime createdTime = ZeroDateTime;
};

// Holds what stands on one cell until a quest is done.
struct CellLock {
  int mapId = 0;
  int posX = 0;
  int posY = 0;
  QuestRequirement questRequirement;

  void Describe(Columns& column);
  // The cell's BuildingDataUtils::GetMappingKey.
  std::string GetId() const;
};

// Lets a timer ask the recipes and the crops in the same way.
class IDurationHolder {
 public:
  virtual ~IDurationHolder() = default;

  // In seconds; 0 for an id without a row.
  virtual int GetDuration(int type) const = 0;
};

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace Com::Orvan::Vode::Csv
