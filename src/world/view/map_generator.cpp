/*
 * Turns the types and cells of the island's saved state into nodes placed in the world. Obstacles,
 * baskets and fog are rented from the scene pool and go back through Return, while buildings are
 * instantiated from templates under this component's own node. IslandLinks readies the buildings
 * and obstacles, so its functions must be connected before GenMap runs, or their defaults give
 * empty references. Creation runs inside OrLog, so callers must expect an empty reference.
 */
#include "world/view/map_generator.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "engine/camera/touch_camera.h"
#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tile_ids.h"
#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "kernel/domain/state/player.h"
#include "ui/assets/audio_manager.h"
#include "ui/assets/map_scene_pool_manager.h"
#include "world/domain/current_island.h"
#include "world/domain/map_service.h"
#include "world/domain/map_utils.h"
#include "world/domain/messages.h"
#include "world/domain/state/resource_basket.h"
#include "world/view/fog.h"
#include "world/view/island_links.h"
#include "world/view/pick_item_controller.h"
#include "world/view/world_templates.h"

namespace Game::Scripts::Manager {
namespace {

using Map::CurrentIsland;
using Map::MapUtils::CellToWorldPosition;

// `make` must return a type that `{}` can make empty, since that stands for failure. Only what
// derives from std::exception stops here; anything else goes on to the caller.
template <class Make>
auto OrLog(int type, Cell cell, Make make) -> decltype(make()) {
  try {
    return make();
  } catch (const std::exception& error) {
    Log::Error("Cannot show {} at {}: {}", type, cell, error.what());
    return {};
  }
}

// Every basket of the shop is placed as one and the same building.
int PlacedTypeOf(int buildingType) {
  // Dynamite is tested too, so that it keeps its own type even if it also counts as a basket.
  return BuildingUtils::IsBasketInShop(buildingType) && !BuildingUtils::IsDynamiteInShop(buildingType)
             ? TileType::BASKET_IN_SHOP
             : buildingType;
}

// A building starts as its foundation, and has nothing to place without one.
std::optional<int> FirstTypeOf(int type) {
  // These kinds skip the foundation table and are placed as they are.
  if (BuildingUtils::IsDynamiteInShop(type) || BuildingUtils::IsBasketInShop(type) ||
      BuildingUtils::IsDecoratorBuilding(type)) {
    return type;
  }
  // The table is keyed by origin id, so the type is reduced to that first. A missing key ends as
  // nullopt, and OnSelectBuildingItem then does nothing.
  const int* foundation = VodeLoader::GetCsv<Csv::BuildingConstructionData>().buildingFoundationMapping.Find(
      BuildingUtils::GetBuildingOriginId(type));
  return foundation ? std::optional(*foundation) : std::nullopt;
}

}  // namespace

void MapGenerator::Bind(Binder& bind) { bind.Above(_mapManager); }

void MapGenerator::OnCreate() {
  _subscriptions.On<Map::FogOpenOutbound>(&Singleton::Of<MapFogManager>(), &MapFogManager::OnOpenFogInMap);
  _subscriptions.On(Signals::SelectBuildingItemUi, this, &MapGenerator::OnSelectBuildingItem);
}

void MapGenerator::OnDestroy() {
  // Cleared first, so that no fog message reaches the fog manager after its own OnDestroy.
  _subscriptions.Clear();
  Singleton::Of<MapFogManager>().OnDestroy();
}

void MapGenerator::Return(int type, Node& view) {
  // The pool's address is worked out again from the type, so `type` must be the one that the view
  // was rented with.
  _mapManager->mapScenePoolManager->Return(AddressOfMapObject(type), Ref<Node>(view));
}

void MapGenerator::GenMap() {
  AudioManager::Current().PlayMusic(CurrentIsland::Id());
  GenerateObjectInMap();
  // Published after the objects are made, so that listeners can find their views.
  VodeMessenger::Publish(Signals::GenMap, true);
  Singleton::Of<Map::MapService>().InitHomeMap();
}

void MapGenerator::GenerateObjectInMap() {
  NimbrelCrashlytics::Record("[MAP] Generate Object In Map");
  const auto island = CurrentIsland::State();
  for (const auto& [type, cell] : island->MapObjects.Values()) GenObstacleInMap(type, cell);
  for (const auto& building : island->Buildings.Values()) GenBuildingInMap(building->Type, building->GetPosition());
  for (const auto& [type, cell] : island->FogOnTop.Values()) GenFogInMap(type, cell, true);
  for (const auto& [type, cell] : island->FogInBetween.Values()) GenFogInMap(type, cell, false);
  for (const auto& basket : island->Baskets.Values()) GenObstacleInMap(basket->GetBasketType(), basket->Position);

  // On the home map the player's own buildings are kept apart from the island's state, so they are
  // added here.
  if (!Map::MapUtils::IsHomeMap(CurrentIsland::Id())) return;
  for (const auto& building : Player::Building().BuildingInMap.Values()) {
    GenBuildingInMap(building->Type, building->GetPosition());
  }
}

Ref<IMapObstacle> MapGenerator::GenObstacleInMap(int obstacleType, Cell gridPos) {
  return OrLog(obstacleType, gridPos, [&] {
    Node& node = _mapManager->mapScenePoolManager->Rent(AddressOfMapObject(obstacleType));
    return IslandLinks::Get().MakeObstacle(node, obstacleType, gridPos, CellToWorldPosition(gridPos));
  });
}

void MapGenerator::GenFogInMap(int fogType, Cell tileMapPos, bool isTop) {
  OrLog(fogType, tileMapPos, [&] {
    Node& node = _mapManager->mapScenePoolManager->Rent(AddressOfMapObject(fogType));
    const Ref<Obstacles::Fog> fog = node.Get<Obstacles::Fog>();
    fog->Initialize(fogType, tileMapPos, CellToWorldPosition(tileMapPos), isTop);
    (isTop ? _mapManager->FogsOnTop : _mapManager->FogsInBetween).AddObject(tileMapPos, fog);
    // Returned only because OrLog needs a value; the caller drops it.
    return fog;
  });
}

Ref<IMapBuilding> MapGenerator::GenBuildingInMap(int buildingType, Cell tileMapPos) {
  return CreateBuilding(buildingType, tileMapPos, true, ConstructionSource::BuildingInShop);
}

Ref<IMapBuilding> MapGenerator::ReplaceBuildingInMap(int buildingType, Cell tileMapPos) {
  return OrLog(buildingType, tileMapPos, [&] {
    // The old building leaves the cell before the new one is made there. If the removal throws,
    // nothing is created.
    IslandLinks::Get().RemoveBuildingAt(tileMapPos);
    return CreateBuilding(buildingType, tileMapPos, true, ConstructionSource::Upgrade);
  });
}

Ref<IMapBuilding> MapGenerator::GenBuildingFromStore(int buildingType, Cell tileMapPos, ConstructionSource source) {
  const auto building = CreateBuilding(buildingType, tileMapPos, false, source);
  // Creation may have failed, and then there is nothing to drag.
  if (building) _mapManager->pickItemController->SelectBuildingFromStore(*building);
  return building;
}

void MapGenerator::OnSelectBuildingItem(const SelectBuildingItemUi& selection) {
  const std::optional<int> type = FirstTypeOf(selection.buildingType);
  if (!type) return;
  const int placed = PlacedTypeOf(*type);
  const Cell cell = Map::TutorialFinder::FindNearestValidBuildable(placed, _mapManager->touchCamera->Position());
  const bool isBasket = placed == TileType::BASKET_IN_SHOP;
  // The basket's own type is passed on, not `placed`, which served only to find the cell nearest
  // the camera. A basket's source is BuildingInShop whatever the selection says.
  GenBuildingFromStore(*type, cell, isBasket ? ConstructionSource::BuildingInShop : selection.constructionSource);
}

Ref<IMapBuilding> MapGenerator::CreateBuilding(int buildingType, Cell tileMapPos, bool isOwned,
                                               ConstructionSource source) {
  return OrLog(buildingType, tileMapPos, [&] {
    // The template follows the placed type, while MakeBuilding gets the real one: two different
    // shop baskets share the BASKET_IN_SHOP template yet stay distinct.
    Node& node = Templates::Instantiate(AddressOfMapObject(PlacedTypeOf(buildingType)), GetNode());
    node.SetPosition(CellToWorldPosition(tileMapPos));
    return IslandLinks::Get().MakeBuilding(node, buildingType, tileMapPos, isOwned, source);
  });
}

}  // namespace Game::Scripts::Manager
