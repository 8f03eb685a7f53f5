/*
 * Moves the views of four registries under new containers and renames them, changing the node tree
 * but not the registries.
 */
#include "shell/map_object_organizer.h"

#include "buildings/view/building.h"
#include "buildings/view/buildings_in_map.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "world/view/fog.h"

namespace Game::Scripts::Manager {

void MapObjectOrganizer::RearrangeObject(const MapManager& mapManager, Node& groundTile) {
  const auto gather = [&](const auto& registry, const char* kind) {
    // The container becomes a sibling of the ground tile, so the tile must have a parent.
    Node& container = groundTile.Parent()->AddChild(fmt::format("{} {}", groundTile.Name, kind));
    for (const auto& [cell, view] : registry.GetAllObjects()) {
      view->GetNode().SetParent(container, true);
      // A view with the id "tree" in cell 3, 4 becomes "tree (3, 4)".
      view->GetNode().Name = fmt::format("{} ({}, {})", view->Id, cell.x, cell.y);
    }
  };
  gather(ObstaclesInMap::Of(mapManager), "obstacle");
  gather(BuildingsInMap::Of(mapManager), "building");
  gather(mapManager.FogsOnTop, "fog_on_top");
  gather(mapManager.FogsInBetween, "fog_in_between");
}

}  // namespace Game::Scripts::Manager
