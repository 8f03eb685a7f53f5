// The views of the buildings on the loaded island, each under its anchor cell.
#pragma once

#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {

class Building;

class BuildingsInMap final : public Manager::OnIsland<Building, BuildingsInMap> {};

}  // namespace Game::Scripts::Buildings

namespace Game::Scripts {
using Buildings::BuildingsInMap;
}
