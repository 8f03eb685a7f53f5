/*
 * Turns obstacle state changes into markers on the island. The selected obstacle gets one bubble
 * and one glow, which are bound once and reused, while a blast rents an extra glow for each
 * obstacle it covers. Obstacles are found through the map's list by cell, so nothing is shown
 * where no map or obstacle exists.
 */
#include "obstacles/view/obstacle_markers.h"

#include "engine/scene/binder.h"
#include "obstacles/view/hint_obstacle.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacle_highlight.h"
#include "obstacles/view/obstacles_in_map.h"
#include "ui/assets/scene_pool_manager.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Obstacles {
namespace {

// The obstacle's view on that cell, if one stands there.
Ref<Obstacle> ObstacleAt(Cell cell) {
  const auto map = MapManager::Instance();
  return map ? ObstaclesInMap::Of(*map).GetObject(cell) : nullptr;
}

}  // namespace

ObstacleMarkers::ObstacleMarkers(Binder& bind, Node& controller) : _controller(controller) {
  bind(_hintObstacle, "obstacle_hint");
  bind(_obstacleHighlight, "obstacle_highlight");
}

// If B is selected and an earlier order on A then fails, A's update is dropped because the bubble
// points at B. Updates that pass first hide the old glow, then show, deselect or hide the bubble.
void ObstacleMarkers::OnObstacleState(const ObstacleStateUpdate& update, bool isTapped) {
  const bool isSelected = update.State == ObstacleState::Selected;
  // An earlier order that fails must not take the markers from the obstacle selected since.
  if (!isSelected && update.Target != Ref<IMapObstacle>(_hintObstacle->Obstacle)) return;

  _obstacleHighlight->Hide();
  if (isSelected) {
    // A selected obstacle stands on the island, under its cell.
    const Ref<Obstacle> obstacle = ObstacleAt(update.Target->WorkCell());
    if (!obstacle) return;
    _hintObstacle->Show(*obstacle, isTapped);
    _obstacleHighlight->SetTarget(*obstacle, true);
  } else if (update.State == ObstacleState::Deselect) {
    _hintObstacle->Deselect();
  } else {
    _hintObstacle->Hide();
  }
}

// Cells without an obstacle are skipped. These outlines have no timer, so they stay until
// ClearBlast.
void ObstacleMarkers::ShowBlast(const std::vector<Cell>& cells) {
  for (const Cell cell : cells) {
    const Ref<Obstacle> obstacle = ObstacleAt(cell);
    if (!obstacle) continue;
    auto& outline = GlobalScenePoolManager::Current().Rent<ObstacleHighlight>(ObstacleHighlight::Address, _controller);
    _obstacleHighlights.emplace_back(outline);
    outline.SetTarget(*obstacle, false);
  }
}

// Outlines go back to the pool each time; with release set, the pool is also told to let go of its
// instances.
void ObstacleMarkers::ClearBlast(bool release) {
  auto& pool = GlobalScenePoolManager::Current();
  pool.ReturnAll(ObstacleHighlight::Address, _obstacleHighlights);
  if (release) pool.ReleaseInstances(ObstacleHighlight::Address);
}

// The component passed in must share its node with a HintObstacle, as the lookup is used
// unchecked.
const IMapObstacle* ObstacleMarkers::HintTargetOf(Component& hint) const {
  return hint.GetNode().Get<HintObstacle>()->Obstacle.Get();
}

void ObstacleMarkers::SelectHint(Component& hint) { hint.GetNode().Get<HintObstacle>()->OnSelect(); }

void ObstacleMarkers::Hide() {
  _hintObstacle->Hide();
  _obstacleHighlight->Hide();
}

}  // namespace Game::Scripts::Obstacles
