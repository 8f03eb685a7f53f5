// Keeps the loaded island's walk grid in step with what stands on it. Baskets and fog never change the grid.
#pragma once

#include "world/domain/state/map_object.h"

namespace Com::Orvan::Vode::Map {

namespace GraphExtension {

// The footprint takes the object's walkability, where the ground is walkable.
void ExportAddedObstacle(MapObject mapObject);
// The footprint takes the ground's walkability again.
void ExportRemovedObstacle(MapObject mapObject);
// Enters the objects around a changed cell again, since their footprints may overlap the one that changed.
void ExportObstaclesNear(Cell position);
// The footprint takes the building's walkability whatever the ground, and its telepoint, if it has one, is linked.
// Throws std::out_of_range at a cell outside the ground's bounds.
void ExportAddedBuilding(int type, Cell buildingPos);

}  // namespace GraphExtension

namespace MapPathfindingService {

// Builds the grid from the ground and the island's state, and publishes ExportToPathfindingOutbound.
void Init();

}  // namespace MapPathfindingService

}  // namespace Com::Orvan::Vode::Map
