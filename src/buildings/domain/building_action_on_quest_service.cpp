/*
 * Carries out what a finished quest does to a building, reading the BuildingActionOnQuest table to
 * decide whether it may. Each request is checked in full before anything changes, so one that is
 * refused returns its code with the island untouched. Moving and destroying edit the island's map
 * of buildings by cell and then report the change to the walk graph, which has to agree with that
 * map. Finishing a craft changes only the building's own queue. A request that succeeds ends by
 * saving a snapshot.
 */
#include "buildings/domain/building_action_on_quest_service.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player_requirements.h"
#include "world/domain/current_island.h"
#include "world/domain/fog_service.h"
#include "world/domain/graph_extension.h"
#include "world/domain/island_buildings.h"
#include "world/domain/tile_rules.h"

namespace Com::Orvan::Vode::Building {

namespace {

// Whether the quest is done and does something to a building of that id.
int ValidateQuest(int questId, int buildingType) {
  // `questId` is the key of a table row. The quest that must be done is the one that the row names
  // in questRequirement, which may have another id.
  const auto* row = VodeLoader::GetCsv<Csv::BuildingActionOnQuest>().data.Find(questId);
  if (!row) return LogicCode::QUEST_NOT_FOUND;
  if (!PlayerRequirementUtils::IsQuestDone(row->questRequirement.questId))
    return LogicCode::QUEST_REQUIREMENT_NOT_FULFILL;
  // Callers test the result as a condition and take any code but zero as a refusal, so this relies
  // on SUCCESS being zero.
  return row->buildings.contains(buildingType) ? LogicCode::SUCCESS : LogicCode::BUILDING_TYPE_INVALID;
}

}  // namespace

BuildingMoveOnQuestOutbound BuildingActionOnQuestService::Move(const BuildingMoveOnQuestInbound& request) {
  const Cell destination = request.NewPosition;
  BuildingMoveOnQuestOutbound result{.OldPosition = request.OldPosition, .NewPosition = destination};
  const auto island = Map::CurrentIsland::State();
  // The building is looked up before the quest is checked, because the request carries no type and
  // ValidateQuest needs one.
  const auto building = island->Buildings.GetOrDefault(request.OldPosition);
  if (!building) return result.WithCode(LogicCode::BUILDING_NOT_FOUND);
  if (const int code = ValidateQuest(request.QuestId, building->Type)) return result.WithCode(code);
  // The building still stands under its old cell here, so a move onto the cell where it already is
  // gets refused too.
  if (island->Buildings.contains(destination)) return result.WithCode(LogicCode::BUILDING_ALREADY_AT_POSITION);
  if (!TileUtils::IsBuildable(building->Type, destination)) return result.WithCode(LogicCode::BUILDING_OBSTACLE_FOUND);

  // The map's key and the building's own position must change together: a building left under its
  // old key would be found at a cell where it no longer says it is.
  island->Buildings.erase(request.OldPosition);
  building->SetPosition(destination);
  island->Buildings.Replace(destination, building);
  // The graph is told of both cells, the old one to free and the new one to block. Without the
  // first, walkers would still go round an empty cell.
  Map::GraphExtension::ExportRemovedObstacle({building->Type, request.OldPosition});
  Map::GraphExtension::ExportAddedObstacle({building->Type, destination});
  result.BuildingType = building->Type;
  Singleton::Of<SnapshotService>().Save();
  return result;
}

BuildingDestroyOnQuestOutbound BuildingActionOnQuestService::Destroy(const BuildingDestroyOnQuestInbound& request) {
  BuildingDestroyOnQuestOutbound result{.Type = request.Type, .Position = request.Position};
  if (const int code = ValidateQuest(request.QuestId, request.Type)) return result.WithCode(code);
  if (!VodeLoader::GetCsv<Csv::BuildingData>().data.Find(request.Type))
    return result.WithCode(LogicCode::BUILDING_TYPE_INVALID);
  const auto island = Map::CurrentIsland::State();
  const auto building = island->Buildings.GetOrDefault(request.Position);
  if (!building) return result.WithCode(LogicCode::BUILDING_NOT_FOUND);

  // Erased before the graph and the fog are told, so that both work on an island without the
  // building.
  island->Buildings.erase(request.Position);
  Map::GraphExtension::ExportRemovedObstacle({building->Type, request.Position});
  Singleton::Of<Map::FogService>().OpenFog(request.Position, true);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

CompleteCraftingItemOnQuestOutbound BuildingActionOnQuestService::CompleteCraftingItem(
    const CompleteCraftingItemOnQuestInbound& request) {
  CompleteCraftingItemOnQuestOutbound result{.BuildingId = request.BuildingId};
  const int code = ValidateQuest(request.QuestId, request.BuildingId);
  // This sets which code wins when several checks fail. An unknown quest is reported first, then a
  // building that does not craft, and only then an unfinished quest. A building that cannot craft,
  // with its quest not yet done, therefore gives BUILDING_TYPE_INVALID and not
  // QUEST_REQUIREMENT_NOT_FULFILL.
  if (code != LogicCode::QUEST_NOT_FOUND && !BuildingUtils::IsCraftBuilding(request.BuildingId)) {
    return result.WithCode(LogicCode::BUILDING_TYPE_INVALID);
  }
  if (code != LogicCode::SUCCESS) return result.WithCode(code);
  const auto building = PlayerBuildingExtension::GetBuilding(request.TileMapPos);
  if (!building) return result.WithCode(LogicCode::BUILDING_NOT_FOUND);

  const auto& recipes = VodeLoader::GetCsv<Csv::CraftingItemData>();
  // The queue is refreshed before its first craft is read, so the state tested below is the one
  // that the refresh leaves.
  building->RefreshCraft(recipes);
  const auto first = building->GetFirstCraft();
  // With an empty queue, or a first craft in another state, there is nothing to speed up, and the
  // request still succeeds and saves.
  if (first && first->State == Craft::CraftState::CRAFTING) building->SpeedUpCraft(first, recipes);
  result.BuildingInMap = building;
  Singleton::Of<SnapshotService>().Save();
  return result;
}

}  // namespace Com::Orvan::Vode::Building
