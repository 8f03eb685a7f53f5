// MapFinder's search for a resource: in a basket, a building that has it ready, an obstacle, an animal and a workshop,
// in that order.
#include "buildings/view/building.h"
#include "buildings/view/building_queries.h"
#include "engine/core/random.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/state/player_requirements.h"
#include "obstacles/domain/obstacle_exploit_service.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "shell/finders/map_finder.h"
#include "shell/finders/source_finders.h"
#include "ui/assets/localization_utils.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/hint_quest.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Manager {
namespace {

using Buildings::Building;
using Map::MapObject;

Task<> FocusSource(const Ref<Building>& building) {
  return Vode::Building::PlayerBuildingExtension::FocusBuilding(
      building, LocalizationUtils::GetCommon("Can_be_found_in_x", LocalizationUtils::GetBuilding(building->Id)));
}

// The lock depends on the island and the cell as well as on the type, so two obstacles of one type
// can differ.
bool IsLocked(const MapObject& object) {
  return Map::ObstacleExploitService::IsObstacleLockByQuest(object.Type, Map::CurrentIsland::Id(), object.Position);
}

}  // namespace

// Tries the direct sources first and the workshop second. When both fail, it only points at
// something, a building before an unreachable obstacle, and still returns the failure code of the
// direct search. A caller therefore can't tell from the code whether the camera moved.
Task<int> MapFinder::FindResource(int resourceId, int questType) {
  const BasicSources basic = co_await EarnBasicItem(resourceId);
  if (basic.Code == LogicCode::SUCCESS) co_return basic.Code;
  if (co_await CraftingItem(resourceId, questType) == LogicCode::SUCCESS) co_return LogicCode::SUCCESS;

  if (basic.Building) {
    co_await FocusSource(basic.Building);
  } else if (!basic.Unreachable.empty()) {
    const Vec2 position = Map::MapUtils::CellToWorldPosition(basic.Unreachable.back().Position);
    _mapManager->focusCameraOnItem->FocusCameraOnTarget(position);
    _mapManager->pickItemController->GetHintQuest().Show(position + Vec2(0, 1));
  }
  co_return basic.Code;
}

// Stops at the first source that succeeds, since each success has already moved the camera or
// shown something to the player.
Task<MapFinder::BasicSources> MapFinder::EarnBasicItem(int itemId) {
  if (BasketFinder::FindBasket(itemId)) co_return BasicSources{LogicCode::SUCCESS};
  const BasicSources buildings = co_await FindItemFromBuilding(itemId);
  if (buildings.Code == LogicCode::SUCCESS) co_return buildings;

  BasicSources sources = co_await FindItemFromObstacles(itemId);
  if (sources.Code == LogicCode::SUCCESS) co_return sources;
  if (const auto animal = AnimalFinder::FindItemFromAnimal(itemId)) {
    co_await PointAtCharacter(animal);
    co_return BasicSources{LogicCode::SUCCESS};
  }
  // The building that was not ready travels with the failed obstacle search, so that FindResource
  // can fall back on it after the workshop has been tried.
  sources.Building = buildings.Building;
  co_return sources;
}

// Takes one building for each origin id in the table, the first that is past its foundation. One
// that can be claimed ends the search at once; the others are kept as candidates.
Task<MapFinder::BasicSources> MapFinder::FindItemFromBuilding(int resourceId) {
  std::vector<Ref<Building>> candidates;
  for (const int origin : VodeLoader::GetCsv<Csv::ItemSourceBuilding>().data.GetOrDefault(resourceId)) {
    const Ref<Building> building = FirstBuilding([origin](const Building& candidate) {
      return BuildingUtils::GetBuildingOriginId(candidate.Id) == origin &&
             !BuildingUtils::IsFoundationBuilding(candidate.Id);
    });
    if (!building) continue;
    if (building->PlayerBuildingInMap->BuildingResource.IsCanClaim()) {
      co_await FocusSource(building);
      co_return BasicSources{LogicCode::SUCCESS};
    }
    candidates.push_back(building);
  }
  // Nothing was ready, so one candidate is named at random and the camera stays where it is.
  // Without candidates the building is null.
  co_return BasicSources{.Building = candidates.empty() ? nullptr : Random::Pick(candidates)};
}

// Works in two stages. Kinds that cost nothing are tried at once, in table order, and the first
// one reached wins whatever its distance. Only when none succeeds are the kinds present on the
// island compared by distance.
Task<MapFinder::BasicSources> MapFinder::FindItemFromObstacles(int itemId) {
  const auto& table = VodeLoader::GetCsv<Csv::ObstacleMaterialData>();
  BasicSources sources;
  std::vector<int> obstaclesOnMap;
  for (const int kind : table.itemObstacleMapping.GetOrDefault(itemId)) {
    const auto* row = table.data.Find(kind);
    // Kinds without a row or above the player's level are dropped here, so they are not hinted at
    // later either.
    if (!row || !PlayerRequirementUtils::IsLevelEnough(row->levelRequirement.levelNumber)) continue;
    if (row->cost.IsFreeCost()) sources.Code = co_await ExploitObstacle(kind);
    if (sources.Code == LogicCode::SUCCESS) co_return sources;
    // A free kind that could not be reached is collected too. It then gets a second test, over up
    // to seven objects instead of six and without those locked by a quest.
    if (Map::CurrentIsland::State()->IsContainsObstacle(kind)) obstaclesOnMap.push_back(kind);
  }
  if (obstaclesOnMap.empty()) co_return sources;
  co_return co_await SelectNearestOfKinds(std::move(obstaclesOnMap));
}

// Creates one search for each kind before awaiting the first. Three kinds cost at most 21 reach
// checks.
Task<MapFinder::BasicSources> MapFinder::SelectNearestOfKinds(std::vector<int> kinds) {
  constexpr size_t MostTestedOfAKind = 7;
  std::vector<Task<ObstacleSearch>> searches;
  for (const int kind : kinds) {
    std::vector<MapObject> objects = ObstaclesOfKind(kind);
    // Filtering comes before the limit, so locked obstacles don't use up any of the seven places.
    std::erase_if(objects, IsLocked);
    searches.push_back(TestReach(std::move(objects), MostTestedOfAKind));
  }

  BasicSources sources{LogicCode::CANT_REACH_FOUND_MAP_OBSTACLE};
  std::vector<MapObject> reachable;
  for (const auto& pending : searches) {
    const ObstacleSearch search = co_await pending;
    if (search.Reachable) reachable.push_back(*search.Reachable);
    if (search.Unreachable) sources.Unreachable.push_back(*search.Unreachable);
  }

  if (!reachable.empty()) {
    // The list is in the order of the kinds, so it must be sorted again. If the first kind's
    // nearest is 9 cells away and the second's is 4, the second is taken.
    SortFromCamera(reachable);
    ExploitObstacleWithPosition(reachable.front().Type, reachable.front().Position, true);
    co_return BasicSources{LogicCode::SUCCESS};
  }
  // When each obstacle was locked by a quest, this list is empty too: no hint appears, and only
  // the code tells of the failure.
  if (!sources.Unreachable.empty()) {
    const auto hinted = ObstaclesInMap::Of(*_mapManager).GetObject(Random::Pick(sources.Unreachable).Position);
    if (hinted) hinted->ShowHintQuest();
  }
  co_return sources;
}

}  // namespace Game::Scripts::Manager
