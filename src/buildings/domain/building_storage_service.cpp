/*
 * Takes a decoration off the shown island and adds its id to the player's storage. All checks sit
 * in Validate, which changes nothing and can be asked on its own; the move then updates the
 * inventory, the island and the exported map graph, and saves last.
 */
#include "buildings/domain/building_storage_service.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "world/domain/current_island.h"
#include "world/domain/graph_extension.h"
#include "world/domain/island_buildings.h"

namespace Com::Orvan::Vode::Building {

BuildingMoveToStorageOutbound BuildingStorageService::MoveToStorage(const BuildingMoveToStorageInbound& request) {
  const int mapId = InboundExtension::GetMapId();
  const Cell position = request.Position;
  BuildingMoveToStorageOutbound result{.Position = position};
  if (const int code = Validate(mapId, position)) return result.WithCode(code);

  // The id is copied out while the building is still on the island; the storage entry and the
  // removed obstacle both need it after that.
  result.Type = PlayerBuildingExtension::GetBuilding(mapId, position)->Type;
  Player::Building().AddBuildingToStorage(result.Type);
  PlayerBuildingExtension::RemoveBuilding(mapId, position);
  Map::GraphExtension::ExportRemovedObstacle({result.Type, position});
  Map::GraphExtension::ExportObstaclesNear(position);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

int BuildingStorageService::Validate(int mapId, Cell position) const {
  const auto building = PlayerBuildingExtension::GetBuilding(mapId, position);
  if (const int code = PlayerBuildingExtension::ValidateIdle(building)) return code;
  if (!BuildingUtils::IsDecoratorBuilding(building->Type)) return LogicCode::BUILDING_NOT_DECORATION;
  // The lock belongs to the cell, not to the kind of decoration. A cell without a row is free to
  // clear, and one with a row holds its decoration until that quest is done.
  const auto* lock = VodeLoader::GetCsv<Csv::DecorationUnlockByQuest>().data.Find(
      BuildingDataUtils::GetMappingKey(mapId, position.x, position.y));
  if (lock && !PlayerRequirementUtils::IsQuestDone(lock->questRequirement.questId))
    return LogicCode::BUILDING_LOCK_BY_QUEST;
  return LogicCode::SUCCESS;
}

}  // namespace Com::Orvan::Vode::Building
