// PickItemController's markers: the price bubble, the glow, the arrows and the outline of a blast.
#include "gamedata/building_ids.h"
#include "gamedata/obstacle_ids.h"
#include "obstacles/domain/dynamite_service.h"
#include "world/domain/current_island.h"
#include "world/view/characters/character_hint.h"
#include "world/view/hint_quest.h"
#include "world/view/island_links.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Manager {

using Character::WorkTarget;

Character::CharacterHint& PickItemController::GetCharacterHint() const { return *_characterHint; }

Obstacles::HintQuest& PickItemController::GetHintQuest() const { return *_hintQuest; }

// The hint quest and the character hint must be set by the time this runs, as they are used
// unchecked; the obstacle markers may be absent.
void PickItemController::Destroy() {
  _hintQuest->Hide();
  if (_obstacleMarkers) _obstacleMarkers->Hide();
  _characterHint->Hide();
}

void PickItemController::OnObstacleStateChangeHandler(const Obstacles::ObstacleStateUpdate& update) {
  if (_obstacleMarkers) _obstacleMarkers->OnObstacleState(update, _isSelectingByTap);
}

// Gives the cells that are keys of the blast's obstacles, on the current island and with the
// energy from the dynamite's row. An id without a row gives an empty list.
std::vector<Cell> PickItemController::BlastCells(int dynamiteId, Cell startCell) {
  const auto* row = VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(dynamiteId);
  if (!row) return {};
  const auto blast =
      Singleton::Of<Item::DynamiteService>().CalculateExplodeTile(Map::CurrentIsland::Id(), startCell, row->energy);
  return blast.Obstacles.Keys();
}

// A cell for which the links know no view is skipped, so the list can be shorter than that of
// BlastCells.
std::vector<Ref<WorkTarget>> PickItemController::ObstaclesInBlast(int dynamiteId, Cell startCell) const {
  std::vector<Ref<WorkTarget>> obstacles;
  for (const Cell cell : BlastCells(dynamiteId, startCell)) {
    if (const auto view = IslandLinks::Get().WorkAt(cell)) obstacles.push_back(view);
  }
  return obstacles;
}

void PickItemController::DynamiteHighLightObstacles(int dynamiteId, Cell startCell) {
  // A request for what is no dynamite, or while the island goes, leaves the outlines as they are.
  const bool isDynamite =
      Vode::BuildingUtils::IsDynamiteInShop(dynamiteId) || ObstacleUtils::IsDynamiteOnMap(dynamiteId);
  // The row is looked up here although BlastCells does so too: its empty answer would come only
  // after the old outlines had been cleared.
  if (!isDynamite || MapManager::IsDestroy() || !VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(dynamiteId)) return;
  // The last blast's outlines go first, so that those of two start cells do not add up.
  ClearHighLightObstacles(false);
  if (_obstacleMarkers) _obstacleMarkers->ShowBlast(BlastCells(dynamiteId, startCell));
}

void PickItemController::ClearHighLightObstacles(bool release) {
  if (_obstacleMarkers) _obstacleMarkers->ClearBlast(release);
}

}  // namespace Game::Scripts::Manager
