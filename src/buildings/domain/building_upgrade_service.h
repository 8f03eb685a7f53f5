// Turning a building into its next id: paying in advance, starting, and finishing on time or for gems.
#pragma once

#include "buildings/domain/messages.h"

namespace Com::Orvan::Vode::Building {

class BuildingUpgradeService {
 public:
  BuildingAddResourceOutbound AddResource(const BuildingAddResourceInbound& request);
  BuildingUpgradeOutbound Upgrade(const BuildingUpgradeInbound& request);
  BuildingSpeedUpOutbound SpeedUp(const BuildingSpeedUpInbound& request);
  // The building's countdown decides when the time is up; this does not look at the clock.
  BuildingCompleteOutbound Complete(const BuildingCompleteInbound& request);

  // Whether the building has a next id that the player's level and quests allow.
  int Validate(int mapId, Cell position) const;
};

}  // namespace Com::Orvan::Vode::Building
