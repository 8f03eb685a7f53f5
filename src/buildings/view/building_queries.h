// The building queries that need the island's views.
#pragma once

#include <string>
#include <vector>

#include "buildings/view/base_building.h"

namespace Com::Orvan::Vode::Building {

namespace PlayerBuildingExtension {

// Leads the player to a building: a toast, the camera, and then the quest marker.
Task<> FocusBuilding(Ref<Game::Scripts::Buildings::BaseBuilding> building, std::string toast);

}  // namespace PlayerBuildingExtension

namespace PlayerBuildingGetExtension {

// Those that a character can walk to, in their order.
Task<std::vector<Shared<PlayerBuildingInMap>>> CheckReachabilityListBuilding(
    std::vector<Shared<PlayerBuildingInMap>> originList);

}  // namespace PlayerBuildingGetExtension

}  // namespace Com::Orvan::Vode::Building
