#include "obstacles/view/obstacle_views.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/ui_components.h"
#include "obstacles/view/basket.h"
#include "obstacles/view/dynamite.h"
#include "obstacles/view/hint_obstacle.h"
#include "obstacles/view/hint_quest.h"
#include "obstacles/view/modal_chest_hint.h"
#include "obstacles/view/obstacle_highlight.h"

namespace Game::Scripts {

void RegisterObstacleViews() {
  using namespace Obstacles;
  ComponentRegistry::Add<Obstacle, ObstacleBlockInteractable, ObstacleNonInteractable, Basket, ItemPack>();
  ComponentRegistry::Add<DynamiteOnMap, DynamiteInShop, DynamiteCountdown, HintBombArea>();
  ComponentRegistry::Add<HintObstacle, HintQuest, ObstacleHighlight>();
  RegisterWidgets<ModalChestHint>();
}

}  // namespace Game::Scripts
