#include "obstacles/view/obstacle_markers.h"

#include "engine/scene/binder.h"
#include "obstacles/view/hint_obstacle.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacle_highlight.h"
#include "ui/assets/scene_pool_manager.h"

namespace Game::Scripts::Obstacles {

ObstacleMarkers::ObstacleMarkers(Binder& bind, Node& controller) : _controller(controller) {
  bind(_hintObstacle, "obstacle_hint");
  bind(_obstacleHighlight, "obstacle_highlight");
}

void ObstacleMarkers::OnObstacleState(const ObstacleStateUpdate& update, bool isTapped) {
  const bool isSelected = update.State == ObstacleState::Selected;
  // An earlier order that fails must not take the markers from the obstacle selected since.
  if (!isSelected && update.Target != _hintObstacle->Obstacle) return;

  _obstacleHighlight->Hide();
  if (isSelected) {
    _hintObstacle->Show(*update.Target, isTapped);
    _obstacleHighlight->SetTarget(*update.Target, true);
  } else if (update.State == ObstacleState::Deselect) {
    _hintObstacle->Deselect();
  } else {
    _hintObstacle->Hide();
  }
}

void ObstacleMarkers::ShowBlast(const std::vector<Ref<Character::WorkTarget>>& obstacles) {
  for (const auto& obstacle : obstacles) {
    auto& outline = GlobalScenePoolManager::Current().Rent<ObstacleHighlight>(ObstacleHighlight::Address, _controller);
    _obstacleHighlights.emplace_back(outline);
    outline.SetTarget(dynamic_cast<Obstacle&>(*obstacle), false);
  }
}

void ObstacleMarkers::ClearBlast(bool release) {
  auto& pool = GlobalScenePoolManager::Current();
  pool.ReturnAll(ObstacleHighlight::Address, _obstacleHighlights);
  if (release) pool.ReleaseInstances(ObstacleHighlight::Address);
}

const Character::WorkTarget* ObstacleMarkers::HintTargetOf(Component& hint) const {
  return dynamic_cast<HintObstacle&>(hint).Obstacle.Get();
}

void ObstacleMarkers::SelectHint(Component& hint) { dynamic_cast<HintObstacle&>(hint).OnSelect(); }

void ObstacleMarkers::Hide() {
  _hintObstacle->Hide();
  _obstacleHighlight->Hide();
}

}  // namespace Game::Scripts::Obstacles
