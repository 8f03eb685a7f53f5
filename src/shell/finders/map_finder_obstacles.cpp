// MapFinder's searches for obstacles and dynamite.
#include "engine/camera/touch_camera.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "shell/finders/map_finder.h"
#include "shell/finders/source_finders.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Manager {

using Map::MapObject;

// Distance is measured in cells from the cell under the camera, so "nearest" means nearest to what
// the player is looking at.
void MapFinder::SortFromCamera(std::vector<MapObject>& objects) const {
  Map::MapObjectExtension::SortByDistance(objects, Map::MapUtils::WorldToCell(_mapManager->touchCamera->Position()));
}

// Works on a copy of the cached list, so sorting leaves the island's own cache in its order. A
// kind that is not in the cache gives an empty list.
std::vector<MapObject> MapFinder::ObstaclesOfKind(int obstacleId) const {
  const auto island = Map::CurrentIsland::State();
  const auto kind = island->CachedMapObjects.find(obstacleId);
  if (kind == island->CachedMapObjects.end()) return {};
  std::vector<MapObject> objects = kind->second;
  SortFromCamera(objects);
  return objects;
}

// Expects the list nearest first, because the first hit of each sort is kept as the nearest. With
// A unreachable, B reachable and C reachable, the result is Unreachable = A and Reachable = B. An
// empty list leaves both unset.
Task<MapFinder::ObstacleSearch> MapFinder::TestReach(std::vector<MapObject> objects, size_t limit) {
  // The minimum matters: resizing three objects to a limit of six would append three default ones,
  // and they would be tested as obstacles.
  objects.resize(std::min(objects.size(), limit));
  // Asked together, so that they are answered in one frame.
  std::vector<Task<Character::CheckReachAbilityData>> checks;
  for (const auto& [type, cell] : objects) checks.push_back(_mapManager->characterMgr->CheckReachAbility(type, cell));

  ObstacleSearch search;
  for (size_t i = 0; i < objects.size(); ++i) {
    auto& nearest = (co_await checks[i]).reachable ? search.Reachable : search.Unreachable;
    if (!nearest) nearest = objects[i];
  }
  co_return search;
}

Task<int> MapFinder::FindObstacle(int obstacleId, std::optional<Cell> cell) {
  if (cell) co_return ExploitObstacleWithPosition(obstacleId, *cell, false);
  co_return co_await ExploitObstacle(obstacleId);
}

// Tests only the six nearest, so CANT_REACH_FOUND_MAP_OBSTACLE speaks for those and not for the
// whole island. NOT_FOUND means that there was nothing to test.
Task<int> MapFinder::ExploitObstacle(int obstacleId) {
  constexpr size_t MostTested = 6;
  const ObstacleSearch search = co_await TestReach(ObstaclesOfKind(obstacleId), MostTested);
  if (search.Reachable) co_return ExploitObstacleWithPosition(obstacleId, search.Reachable->Position, true);
  co_return search.Unreachable ? LogicCode::CANT_REACH_FOUND_MAP_OBSTACLE : LogicCode::MAP_OBSTACLE_DATA_NOT_FOUND;
}

// SUCCESS means that the obstacle was found and the camera sent to it. The selection runs on by
// itself, and its outcome is not reported. The id is compared because the cell may hold another
// kind than the caller expects.
int MapFinder::ExploitObstacleWithPosition(int obstacleId, Cell tileMapPos, bool ignoreCheckReachable) {
  const auto obstacle = ObstaclesInMap::Of(*_mapManager).GetObject(tileMapPos);
  if (!obstacle || obstacle->Id != obstacleId) return LogicCode::INVALID_INPUT_DATA;
  obstacle->Focus(FindFocusSeconds);
  SelectFoundObstacle(obstacle, ignoreCheckReachable).Forget();
  return LogicCode::SUCCESS;
}

// Callers that have just tested the reach pass true and save a second check. An obstacle that
// can't be reached or highlighted gets a hint instead of being picked.
Task<> MapFinder::SelectFoundObstacle(Ref<Obstacles::Obstacle> obstacle, bool ignoreCheckReachable) {
  bool isReachable = ignoreCheckReachable;
  if (!isReachable)
    isReachable = (co_await _mapManager->characterMgr->CheckReachObstacleAbility(obstacle, true)).reachable;
  if (isReachable && ObstacleUtils::IsCanHighlightObstacle(*obstacle)) {
    co_await _mapManager->pickItemController->PickObstacle(obstacle);
  } else {
    obstacle->ShowHintQuest();
  }
}

Task<int> MapFinder::FindDynamite(int dynamiteId, std::optional<Cell> cell) {
  const auto* row = VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(dynamiteId);
  if (!row) co_return LogicCode::DYNAMITE_TYPE_INVALID;
  // Dynamite that is not sold in the shop is searched for as an obstacle, with the dynamite's id
  // serving as the obstacle's id.
  if (!row->isInShop) co_return co_await FindObstacle(dynamiteId, cell);
  co_await UiExtension::OpenModal(ModalKeys::Shop, {ShopTabCategory::ENERGY, dynamiteId});
  co_return LogicCode::SUCCESS;
}

}  // namespace Game::Scripts::Manager
