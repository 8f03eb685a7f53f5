// Hands the player-owned buildings of the home island's layout over to the building component.
#pragma once

namespace Com::Orvan::Vode::Building {

class BuildingService {
 public:
  // Runs at every start; once the player owns a kind it changes nothing.
  void InitBuilding();
};

}  // namespace Com::Orvan::Vode::Building
