// PickItemController's markers: the price bubble, the glow, the arrows and the outline of a blast.
#include "gamedata/building_ids.h"
#include "gamedata/obstacle_ids.h"
#include "obstacles/domain/dynamite_service.h"
#include "obstacles/view/hint_obstacle.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacle_highlight.h"
#include "ui/assets/scene_pool_manager.h"
#include "world/domain/current_island.h"
#include "world/view/characters/character_hint.h"
#include "world/view/hint_quest.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Manager {

using Obstacles::Obstacle;
using Obstacles::ObstacleHighlight;
using Obstacles::ObstacleState;

Character::CharacterHint& PickItemController::GetCharacterHint() const { return *_characterHint; }

Obstacles::HintQuest& PickItemController::GetHintQuest() const { return *_hintQuest; }

void PickItemController::Destroy() {
  _hintQuest->Hide();
  _hintObstacle->Hide();
  _characterHint->Hide();
  _obstacleHighlight->Hide();
}

void PickItemController::OnObstacleStateChangeHandler(const Obstacles::ObstacleStateUpdate& update) {
  const bool isSelected = update.State == ObstacleState::Selected;
  // An earlier order that fails must not take the markers from the obstacle selected since.
  if (!isSelected && update.Target != _hintObstacle->Obstacle) return;

  _obstacleHighlight->Hide();
  if (isSelected) {
    _hintObstacle->Show(*update.Target, _isSelectingByTap);
    _obstacleHighlight->SetTarget(*update.Target, true);
  } else if (update.State == ObstacleState::Deselect) {
    _hintObstacle->Deselect();
  } else {
    _hintObstacle->Hide();
  }
}

std::vector<Ref<Obstacle>> PickItemController::ObstaclesInBlast(int dynamiteId, Cell startCell) const {
  const auto* row = VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(dynamiteId);
  if (!row) return {};
  const auto blast =
      Singleton::Of<Item::DynamiteService>().CalculateExplodeTile(Map::CurrentIsland::Id(), startCell, row->energy);

  std::vector<Ref<Obstacle>> obstacles;
  for (const Cell cell : blast.Obstacles.Keys()) {
    if (const auto view = _map->ObstaclesInMap.GetObject(cell)) obstacles.push_back(view);
  }
  return obstacles;
}

void PickItemController::DynamiteHighLightObstacles(int dynamiteId, Cell startCell) {
  // A request for what is no dynamite, or while the island goes, leaves the outlines as they are.
  const bool isDynamite =
      Vode::BuildingUtils::IsDynamiteInShop(dynamiteId) || ObstacleUtils::IsDynamiteOnMap(dynamiteId);
  if (!isDynamite || MapManager::IsDestroy() || !VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(dynamiteId)) return;
  ClearHighLightObstacles(false);
  for (const auto& obstacle : ObstaclesInBlast(dynamiteId, startCell)) {
    auto& outline = GlobalScenePoolManager::Current().Rent<ObstacleHighlight>(ObstacleHighlight::Address, GetNode());
    _obstacleHighlights.emplace_back(outline);
    outline.SetTarget(*obstacle, false);
  }
}

void PickItemController::ClearHighLightObstacles(bool release) {
  auto& pool = GlobalScenePoolManager::Current();
  pool.ReturnAll(ObstacleHighlight::Address, _obstacleHighlights);
  if (release) pool.ReleaseInstances(ObstacleHighlight::Address);
}

}  // namespace Game::Scripts::Manager
