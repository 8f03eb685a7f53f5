// The markers that the island's touch shows for the obstacles: the price bubble and the glow of the one selected, on
// the controller's node, and the outlines of a blast, rented under it.
#pragma once

#include "world/view/obstacle_markers.h"

namespace Hearth::Engine {
class Binder;
}

namespace Game::Scripts::Obstacles {

class HintObstacle;
class ObstacleHighlight;

class ObstacleMarkers final : public Manager::IObstacleMarkers {
 public:
  // Binds the bubble and the glow under the controller's node, or throws when they are missing.
  ObstacleMarkers(Binder& bind, Node& controller);

  void OnObstacleState(const ObstacleStateUpdate& update, bool isTapped) override;
  void ShowBlast(const std::vector<Cell>& cells) override;
  void ClearBlast(bool release) override;
  void Hide() override;
  const IMapObstacle* HintTargetOf(Component& hint) const override;
  void SelectHint(Component& hint) override;

 private:
  Node& _controller;
  Ref<HintObstacle> _hintObstacle;
  Ref<ObstacleHighlight> _obstacleHighlight;
  // Of the blast that is shown, from the island's pool.
  std::vector<Ref<ObstacleHighlight>> _obstacleHighlights;
};

}  // namespace Game::Scripts::Obstacles
