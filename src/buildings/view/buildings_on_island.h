// The views of the buildings on the loaded island, each under its anchor cell.
#pragma once

#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {

class Building;

class BuildingsOnIsland final : public Manager::OnIsland<Building, BuildingsOnIsland> {};

}  // namespace Game::Scripts::Buildings

namespace Game::Scripts {
using Buildings::BuildingsOnIsland;
}
