// A developer's aid for reading the node tree of an island. It sorts the views of every kind that stands on the
// island, so it lives with the shell, which gathers them.
#pragma once

#include "world/view/map_manager.h"

namespace Game::Scripts::Manager::MapObjectOrganizer {

// Gathers the views beside the ground, under one node for each kind, and names each by its id and cell.
void RearrangeObject(const MapManager& mapManager, Node& groundTile);

}  // namespace Game::Scripts::Manager::MapObjectOrganizer
