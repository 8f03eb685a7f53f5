// The views of the buildings on the loaded island, each under its anchor cell. They are the buildings' own; the
// island's template puts this list on its root, so that it goes with the island.
#pragma once

#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {

class Building;

class BuildingsOnIsland final : public Component, public Manager::ObjectOnMapManager<Building> {
 public:
  // That of the island; throws when its template has none.
  static BuildingsOnIsland& Of(const MapManager& map);
};

}  // namespace Game::Scripts::Buildings

namespace Game::Scripts {
using Buildings::BuildingsOnIsland;
}
