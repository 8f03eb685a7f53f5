/*
 * Puts a new building on the home island in two stages: a run of checks that change nothing, then
 * the changes in a fixed order. The construction rewards are granted first, since that step can
 * still refuse. After it the building is created, entered in the home inventory, taken out of
 * storage and reported to the walk graph. Tracking and the snapshot come last, so that they see
 * the finished state.
 */
#include "buildings/domain/building_construct_service.h"

#include "buildings/domain/building_requirements.h"
#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "kernel/domain/tracking/tracking_service.h"
#include "services/domain/analytics/trackers.h"
#include "world/domain/current_island.h"
#include "world/domain/graph_extension.h"
#include "world/domain/island_buildings.h"
#include "world/domain/map_utils.h"
#include "world/domain/tile_rules.h"

namespace Com::Orvan::Vode::Building {

using Manager::FirebaseBuildingTracker;

BuildingConstructOutbound BuildingConstructService::Construct(const BuildingConstructInbound& request) {
  const int type = request.Type;
  const Cell position = request.Position;
  const int mapId = InboundExtension::GetMapId();
  BuildingConstructOutbound result{.Type = type, .Position = position};
  if (const int code = Validate(request)) return result.WithCode(code);
  // This check is not part of Validate, so a caller that asks Validate alone can get SUCCESS for a
  // cell that Construct still refuses because of a quest.
  if (!BuildingDataUtils::GetQuestRequirement(type, mapId, position).IsMet) {
    return result.WithCode(LogicCode::QUEST_REQUIREMENT_NOT_FULFILL);
  }
  // Find can return null, but Validate has already refused a type without a construction row. Its
  // check must stay for this line to be valid.
  const auto& rewards = VodeLoader::GetCsv<Csv::BuildingConstructionData>().data.Find(type)->rewards;
  // The last step that can fail. It comes before the building exists, so a refused reward leaves
  // neither a building at home nor an obstacle in the graph.
  if (const int code = Singleton::Of<RewardService>().Add(rewards, EarnSource::BuildingComplete, type))
    return result.WithCode(code);

  const auto building = MakeShared<PlayerBuildingInMap>(type, position);
  building->OnConstructCompleted(type);
  auto& inventory = Player::Building();
  inventory.AddBuildingToHome(position, building);
  // For a decoration, this takes from the storage where Validate required at least one.
  inventory.RemoveBuildingFromStorage(type);
  Map::GraphExtension::ExportAddedObstacle({type, position});

  FirebaseBuildingTracker::LogBuilding(type, mapId, FirebaseBuildingTracker::Construct);
  Singleton::Of<Tracking::TrackingService>().IncreaseBuilding(building->Type);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

// Returns the code of the first check that fails, so the order decides what is reported: a wrong
// map hides an unknown type, and a blocked cell hides a level that is too low.
int BuildingConstructService::Validate(const BuildingConstructInbound& request) const {
  const int type = request.Type;
  const int mapId = InboundExtension::GetMapId();
  if (!Map::MapUtils::IsHomeMap(mapId)) return LogicCode::BUILDING_NOT_IN_MAIN_MAP;
  const auto* row = VodeLoader::GetCsv<Csv::BuildingData>().data.Find(type);
  if (!row) return LogicCode::BUILDING_TYPE_INVALID;
  if (BuildingUtils::IsDecoratorBuilding(type) && Player::Building().CountBuildingInStorage(type) < 1) {
    return LogicCode::BUILDING_NOT_IN_STORAGE;
  }
  // A building that can be walked over does not show in the walk grid, yet its cell is taken.
  if (!TileUtils::IsBuildable(type, request.Position) || PlayerBuildingExtension::GetBuilding(request.Position)) {
    return LogicCode::BUILDING_OBSTACLE_FOUND;
  }
  // Construct reads this row without looking again. The row itself is not needed here.
  if (!VodeLoader::GetCsv<Csv::BuildingConstructionData>().data.Find(type)) return LogicCode::BUILDING_TYPE_INVALID;
  if (!PlayerRequirementUtils::IsLevelEnough(row->levelRequirement.levelNumber))
    return LogicCode::PLAYER_LEVEL_NOT_ENOUGH;
  // The new building is not counted yet, hence >= and not >. With a limit of 3, two standing
  // buildings let a third through, and three refuse a fourth.
  if (PlayerBuildingCountExtension::CountBuilding(mapId, type) >=
      PlayerBuildingCountExtension::GetBuildingLimit(type)) {
    return LogicCode::BUILDING_LIMIT_REACHED;
  }
  return LogicCode::SUCCESS;
}

}  // namespace Com::Orvan::Vode::Building
