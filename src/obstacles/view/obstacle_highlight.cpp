/*
 * Lays a copy of an obstacle's sprite over the original and a ring beneath it. SetTarget attaches
 * and starts it, and Hide or an optional timer takes it off again.
 */
#include "obstacles/view/obstacle_highlight.h"

#include "engine/scene/binder.h"
#include "gamedata/obstacle_ids.h"
#include "obstacles/view/obstacle.h"
#include "ui/ui_extension.h"
#include "world/domain/map_utils.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Obstacles {

void ObstacleHighlight::Bind(Binder& bind) {
  bind(spriteRenderer);
  bind(_ring, "ring");
}

void ObstacleHighlight::SetTarget(Obstacle& obstacle, bool isAutoDisable) {
  // A timer from the previous target would otherwise switch the glow off early on this one.
  CancelDelayedCalls();
  _isOnDynamite = ObstacleUtils::IsDynamiteOnMap(obstacle.Id);
  if (_isOnDynamite) {
    MapManager::Instance()->pickItemController->DynamiteHighLightObstacles(obstacle.Id, obstacle.tileMapPos);
  }

  const SpriteRenderer& picture = obstacle.Visual().MainSprite();
  spriteRenderer->SetSprite(picture.GetSprite());
  spriteRenderer->SetSortingOrder(picture.SortingOrder() + 1);
  UiExtension::SetAnchorZero(GetNode(), picture.GetNode());

  const Cell space = Map::MapUtils::GetSpace(obstacle.Id);
  _ring->SetPosition(obstacle.Visual().GetNode().Position());
  // The ring takes the longer side, so 2 by 3 gives a scale of 3; the 1 keeps it visible for a
  // size of zero.
  _ring->SetLocalScale(static_cast<float>(std::max({space.x, space.y, 1})));
  if (isAutoDisable) After(Obstacle::SelectionSeconds, [this] { Disable(); });
}

void ObstacleHighlight::Disable() {
  SetActive(false);
  // Moves the node out from under the obstacle's picture, so that it does not follow that obstacle
  // into the pool.
  if (const auto map = MapManager::Instance()) GetNode().SetParent(map->pickItemController->GetNode());
}

void ObstacleHighlight::Hide() {
  CancelDelayedCalls();
  Disable();
  // Reset as it is read, so hiding twice clears the blast outlines once.
  if (std::exchange(_isOnDynamite, false)) VodeMessenger::Publish(Signals::ClearHighLightObstacles, true);
}

}  // namespace Game::Scripts::Obstacles
