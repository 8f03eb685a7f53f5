/*
 * Finds an obstacle that yields a given item, close to the centre of the camera. It filters the
 * island's obstacles by kind and distance, sorts them nearest first, and then asks for each in
 * turn whether a character can reach it.
 */
#include "obstacles/view/obstacle_scanner.h"

#include <algorithm>

#include "engine/camera/touch_camera.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Obstacles {

Task<ObstacleScanner::ScanResult> ObstacleScanner::FindNearestItem(int itemId) {
  // World units.
  constexpr float ScanRadius = 50;

  const auto map = MapManager::Instance();
  const auto* kinds = VodeLoader::GetCsv<Csv::ObstacleMaterialData>().itemObstacleMapping.Find(itemId);
  // Without an island, or for an item that no obstacle yields, the result is empty.
  if (!map || !kinds) co_return ScanResult{};

  const auto distance = [center = map->touchCamera->Position()](const Ref<Obstacle>& obstacle) {
    return glm::distance(obstacle->GetNode().Position(), center);
  };
  std::vector<Ref<Obstacle>> candidates = ObstaclesInMap::Of(*map).GetAllObjects().Values();
  std::erase_if(candidates, [&](const Ref<Obstacle>& obstacle) {
    return std::ranges::find(*kinds, obstacle->Id) == kinds->end() || distance(obstacle) > ScanRadius;
  });
  std::ranges::stable_sort(candidates, {}, distance);

  // Each reach check is awaited before the next, so the search stops at the first success and
  // farther ones are not asked.
  for (const Ref<Obstacle>& obstacle : candidates) {
    const auto answer = co_await map->characterMgr->CheckReachAbility(obstacle->Id, obstacle->tileMapPos);
    if (answer.reachable) co_return ScanResult{true, obstacle};
  }
  // Still names the nearest candidate, with IsFound false.
  co_return ScanResult{false, candidates.empty() ? nullptr : candidates.front()};
}

}  // namespace Game::Scripts::Obstacles
