// Taking a decoration off the island and into storage.
#pragma once

#include "buildings/domain/messages.h"

namespace Com::Orvan::Vode::Building {

class BuildingStorageService {
 public:
  BuildingMoveToStorageOutbound MoveToStorage(const BuildingMoveToStorageInbound& request);
  int Validate(int mapId, Cell position) const;
};

}  // namespace Com::Orvan::Vode::Building
