/*
 * Connects the obstacle classes to the engine and to the world code. Component types are
 * registered so that templates can create them, and three functions are stored in IslandLinks,
 * through which the world code can make obstacles and markers or find work without knowing these
 * classes.
 */
#include "obstacles/view/obstacle_views.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/ui_components.h"
#include "obstacles/view/basket.h"
#include "obstacles/view/dynamite_countdown.h"
#include "obstacles/view/dynamite_in_shop.h"
#include "obstacles/view/dynamite_on_map.h"
#include "obstacles/view/hint_bomb_area.h"
#include "obstacles/view/hint_obstacle.h"
#include "obstacles/view/item_pack.h"
#include "obstacles/view/modal_chest_hint.h"
#include "obstacles/view/obstacle_block_interactable.h"
#include "obstacles/view/obstacle_highlight.h"
#include "obstacles/view/obstacle_markers.h"
#include "obstacles/view/obstacle_non_interactable.h"
#include "obstacles/view/obstacles_in_map.h"
#include "world/view/island_links.h"
#include "world/view/map_manager.h"

namespace Game::Scripts {

void RegisterObstacleViews() {
  using namespace Obstacles;
  ComponentRegistry::Add<Obstacle, ObstacleBlockInteractable, ObstacleNonInteractable, Basket, ItemPack>();
  ComponentRegistry::Add<DynamiteOnMap, DynamiteInShop, DynamiteCountdown, HintBombArea>();
  ComponentRegistry::Add<HintObstacle, ObstacleHighlight, ObstaclesInMap>();
  RegisterWidgets<ModalChestHint>();
  // The node must already carry an Obstacle or a class derived from it. Initialize is virtual, so
  // a derived kind runs its own setup here.
  Manager::IslandLinks::Get().MakeObstacle = [](Node& node, int type, Cell cell, Vec2 worldPosition) {
    const Ref<Obstacle> obstacle = node.Get<Obstacle>();
    obstacle->Initialize(type, cell, worldPosition);
    return obstacle;
  };
  // Ownership of the markers passes to the caller, but they keep a reference to the controller
  // node, which must therefore outlive them.
  Manager::IslandLinks::Get().MakeObstacleMarkers = [](Binder& bind, Node& controller) {
    return std::unique_ptr<Manager::IObstacleMarkers>(std::make_unique<ObstacleMarkers>(bind, controller));
  };
  // Gives null when no map is loaded.
  Manager::IslandLinks::Get().WorkAt = [](Cell cell) -> Ref<Character::WorkTarget> {
    const auto map = Manager::MapManager::Instance();
    return map ? Ref<Character::WorkTarget>(ObstaclesInMap::Of(*map).GetObject(cell)) : nullptr;
  };
}

}  // namespace Game::Scripts
