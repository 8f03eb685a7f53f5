/*
 * Lets the player drag a building at home, spread over separate requests. Starting takes the
 * building out of the walk graph only; cancelling puts it back, and completing moves it in the
 * inventory and blocks the new cell. The service remembers nothing between requests, so each one
 * finds the building again by the cell it started from. A completed move alone is saved.
 */
#include "buildings/domain/building_move_service.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "services/domain/analytics/trackers.h"
#include "world/domain/current_island.h"
#include "world/domain/graph_extension.h"
#include "world/domain/island_buildings.h"
#include "world/domain/map_utils.h"
#include "world/domain/tile_rules.h"

namespace Com::Orvan::Vode::Building {

using Manager::FirebaseBuildingTracker;

namespace {

// Only the buildings that the player owns can be dragged, and they all stand at home.
Shared<PlayerBuildingInMap> FindOwned(Cell position) {
  // On another map the result is null, so a cancel or a completion there reports
  // BUILDING_NOT_FOUND.
  if (!Map::MapUtils::IsHomeMap(InboundExtension::GetMapId())) return nullptr;
  return PlayerBuildingExtension::GetBuildingInHome(position);
}

}  // namespace

BuildingStartMoveOutbound BuildingMoveService::StartMoveAroundMap(const BuildingStartMoveInbound& request) {
  BuildingStartMoveOutbound result{.Position = request.Position};
  const auto building = FindOwned(request.Position);
  // `building` may be null here. ValidateIdle has to answer that with a code, because the type is
  // read right after.
  if (const int code = PlayerBuildingExtension::ValidateIdle(building)) return result.WithCode(code);

  // The inventory still holds the building at its old cell. The later requests depend on that, as
  // they look it up there.
  Map::GraphExtension::ExportRemovedObstacle({building->Type, request.Position});
  return result;
}

BuildingCancelMoveOutbound BuildingMoveService::CancelMoveAroundMap(const BuildingCancelMoveInbound& request) {
  BuildingCancelMoveOutbound result{.Position = request.Position};
  const auto building = FindOwned(request.Position);
  if (!building) return result.WithCode(LogicCode::BUILDING_NOT_FOUND);

  Map::GraphExtension::ExportAddedObstacle({building->Type, request.Position});
  return result;
}

BuildingCompleteMoveOutbound BuildingMoveService::CompleteMoveAroundMap(const BuildingCompleteMoveInbound& request) {
  const Cell destination = request.NewPosition;
  BuildingCompleteMoveOutbound result{.OldPosition = request.OldPosition, .NewPosition = destination};
  const auto building = FindOwned(request.OldPosition);
  if (!building) return result.WithCode(LogicCode::BUILDING_NOT_FOUND);

  // Lifted first, so that a field is not in its own way.
  auto& inventory = Player::Building();
  inventory.RemoveBuildingFromHome(request.OldPosition);
  const bool fits =
      TileUtils::IsBuildable(building->Type, destination) && !PlayerBuildingExtension::GetBuilding(destination);
  if (fits) building->SetPosition(destination);
  // Runs whether or not the building fits, so that it is never lost from the inventory.
  // GetPosition gives the destination if it was just set, and otherwise the old cell: a building
  // dragged from A to a taken B goes back under A.
  inventory.AddBuildingToHome(building->GetPosition(), building);
  // The graph is not touched on this path. It stays as the start of the move left it, until a
  // cancel or a later completion that fits adds the obstacle again.
  if (!fits) return result.WithCode(LogicCode::BUILDING_OBSTACLE_FOUND);

  // Only the new cell is reported, since StartMoveAroundMap has already freed the old one. A
  // completion therefore relies on a start before it.
  Map::GraphExtension::ExportAddedObstacle({building->Type, destination});
  result.BuildingType = building->Type;
  FirebaseBuildingTracker::LogBuilding(building->Type, InboundExtension::GetMapId(), FirebaseBuildingTracker::Move);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

}  // namespace Com::Orvan::Vode::Building
