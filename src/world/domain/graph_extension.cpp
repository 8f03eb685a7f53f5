/*
 * Turns ground tiles, map objects and buildings into walkable flags on the loaded island's grid.
 * Init lays them in layers: ground, objects, the home island's owned buildings, then the island's
 * native ones. Where footprints overlap, the later layer wins. The functions for single changes
 * write to the same grid and read the ground from CurrentIsland, so they need an island that is
 * already loaded.
 */
#include "world/domain/graph_extension.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/map_tables.h"
#include "kernel/domain/state/player.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/domain/messages.h"
#include "world/domain/tile_rules.h"

namespace Com::Orvan::Vode::Map {
namespace {

bool IsGroundWalkable(Cell cell) { return TileUtils::IsWalkable(CurrentIsland::Ground().GetTile(cell)); }

void AddTelepoint(int buildingType, Cell buildingPos) {
  const auto* telepoint =
      VodeLoader::GetCsv<Csv::TelepointData>().GetTelepoint(CurrentIsland::Id(), buildingType, buildingPos);
  if (telepoint) CurrentIsland::Graph().AddLink(telepoint->FirstPoint(), telepoint->SecondPoint());
}

void ExportGround() {
  const CellBounds& bounds = CurrentIsland::Ground().GetBounds();
  // Assigning a new grid also drops the links of earlier telepoints.
  GridGraph& graph = CurrentIsland::Graph() = GridGraph(bounds);
  for (const Cell cell : bounds.Cells()) graph.SetWalkable(cell, IsGroundWalkable(cell));
}

void ExportIslandBuilding(int type, Cell position) {
  try {
    // A building outside the bounds is logged and Init goes on with the next one. Cells set before
    // the throw keep their new flag.
    GraphExtension::ExportAddedBuilding(type, position);
  } catch (const std::out_of_range& error) {
    Log::Error("{}", error.what());
    Log::Error("Invalid building in pathfinding {} {} {}_tilemap", type, position, CurrentIsland::Id());
  }
}

}  // namespace

void GraphExtension::ExportAddedObstacle(MapObject mapObject) {
  const bool isWalkable = TileUtils::IsWalkable(mapObject.Type);
  for (const Cell cell : MapUtils::GetSpace(mapObject.Type, mapObject.Position)) {
    // An object can block walkable ground but cannot open blocked ground.
    if (IsGroundWalkable(cell)) CurrentIsland::Graph().SetWalkable(cell, isWalkable);
  }
}

void GraphExtension::ExportRemovedObstacle(MapObject mapObject) {
  GridGraph& graph = CurrentIsland::Graph();
  for (const Cell cell : MapUtils::GetSpace(mapObject.Type, mapObject.Position)) {
    // This ignores other objects that cover the same cell, so ExportObstaclesNear has to run after
    // it to put them back.
    if (graph.GetBounds().Contains(cell)) graph.SetWalkable(cell, IsGroundWalkable(cell));
  }
}

void GraphExtension::ExportObstaclesNear(Cell position) {
  for (const auto& [cell, mapObject] : CurrentIsland::State()->MapObjects) {
    if (mapObject.IsInDistance(position, MapConstant::MAP_OBJECT_OVERLAP_DISTANCE)) ExportAddedObstacle(mapObject);
  }
}

void GraphExtension::ExportAddedBuilding(int type, Cell buildingPos) {
  const bool isWalkable = TileUtils::IsWalkable(type);
  for (const Cell cell : MapUtils::GetSpace(type, buildingPos)) CurrentIsland::Graph().SetWalkable(cell, isWalkable);
  AddTelepoint(type, buildingPos);
}

void MapPathfindingService::Init() {
  const auto island = CurrentIsland::State();
  ExportGround();
  for (const auto& [cell, mapObject] : island->MapObjects) GraphExtension::ExportAddedObstacle(mapObject);
  if (MapUtils::IsHomeMap(CurrentIsland::Id())) {
    for (const auto& [cell, building] : Player::Building().BuildingInMap) {
      // Owned buildings follow the obstacle rule: unlike native ones they cannot open blocked
      // ground, and no telepoint is linked for them.
      GraphExtension::ExportAddedObstacle({building->Type, building->GetPosition()});
    }
  }
  for (const auto& [cell, building] : island->Buildings) ExportIslandBuilding(building->Type, building->GetPosition());
  VodeMessenger::PublishOutbound(ExportToPathfindingOutbound{});
}

}  // namespace Com::Orvan::Vode::Map
