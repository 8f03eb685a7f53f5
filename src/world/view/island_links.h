// What the island asks of the views that stand on it: the buildings and obstacles that its generator makes from the
// saved island, and the tutorial, which says whether a tap is the one that it waits for. Those views read after the
// island, so they connect these as they register (buildings/view/building_views.cpp, obstacles/view/obstacle_views.cpp,
// shell/view_registry.cpp); until then every building is made from "building", the island makes nothing of the other
// kinds and every tap is the one awaited. They belong to the process, as the templates' components do, so a restart of
// the game keeps them.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/prelude.h"
#include "world/domain/placement_finders.h"
#include "world/view/map_building.h"
#include "world/view/map_obstacle.h"
#include "world/view/obstacle_markers.h"

namespace Hearth::Engine {
class Binder;
}

namespace Game::Scripts::Character {
class WorkTarget;
}

namespace Game::Scripts::Manager {

struct IslandLinks {
  static constexpr bool OutlivesReset = true;
  using ConstructionSource = Vode::Building::ConstructionSource;

  // The template that a building of that id is made from.
  std::function<std::string_view(int type)> BuildingPattern = [](int) -> std::string_view { return "building"; };
  // Readies the building at the root of a node made from its template, or throws when the root has none.
  std::function<Ref<IMapBuilding>(Node& node, int type, Cell cell, bool isOwned, ConstructionSource source)>
      MakeBuilding = [](Node&, int, Cell, bool, ConstructionSource) { return Ref<IMapBuilding>(); };
  // Takes the building on that cell off the island, as an upgrade replaces it, or throws when there is none.
  std::function<void(Cell cell)> RemoveBuildingAt = [](Cell) {};
  // Readies the obstacle or basket at the root of a node rented from the island's pool, or throws when it has none.
  std::function<Ref<IMapObstacle>(Node& node, int type, Cell cell, Vec2 worldPosition)> MakeObstacle =
      [](Node&, int, Cell, Vec2) { return Ref<IMapObstacle>(); };
  // Binds the obstacles' markers under the node of the island's touch controller, or throws when they are missing.
  std::function<std::unique_ptr<IObstacleMarkers>(Binder& bind, Node& controller)> MakeObstacleMarkers =
      [](Binder&, Node&) { return std::unique_ptr<IObstacleMarkers>(); };
  // The obstacle or basket on a cell, as the family's work sees it; empty where there is none.
  std::function<Ref<Character::WorkTarget>(Cell cell)> WorkAt = [](Cell) { return Ref<Character::WorkTarget>(); };
  // Whether the tutorial lets this tap through: on a building's action (`buildingId`, and whether the action moves
  // the tutorial on) or on an obstacle.
  std::function<bool(int buildingId, const IMapObstacle* obstacle, bool isBuildingAction)> IsTutorialPick =
      [](int, const IMapObstacle*, bool) { return true; };

  static IslandLinks& Get() { return Singleton::Of<IslandLinks>(); }
};

}  // namespace Game::Scripts::Manager
