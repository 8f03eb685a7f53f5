// Makes the views of what stands on the island: all at once when it loads, and singly as the game asks.
#pragma once

#include "engine/scene/node.h"
#include "foundation/signals.h"
#include "world/domain/placement_finders.h"
#include "world/view/map_building.h"
#include "world/view/map_manager.h"
#include "world/view/map_obstacle.h"

namespace Com::Orvan::Vode::Adapter::Publisher {

// The player has chosen something to place, in the shop or the storage.
struct SelectBuildingItemUi {
  int buildingType = 0;
  Building::ConstructionSource constructionSource{};
};

}  // namespace Com::Orvan::Vode::Adapter::Publisher

namespace Com::Orvan::Vode::Signals {
inline constexpr Channel<Adapter::Publisher::SelectBuildingItemUi> SelectBuildingItemUi{
    MessageType::SelectBuildingItemUi};
}

namespace Game::Scripts::Manager {

// An object that cannot be made is logged and gives an empty reference, so one broken template spares the rest.
class MapGenerator : public Component {
 public:
  using ConstructionSource = Vode::Building::ConstructionSource;

  // Shows the whole of the loaded island.
  void GenMap();

  Ref<IMapObstacle> GenObstacleInMap(int obstacleType, Cell gridPos);
  Ref<IMapBuilding> GenBuildingInMap(int buildingType, Cell tileMapPos);
  // For a building whose type has changed.
  Ref<IMapBuilding> ReplaceBuildingInMap(int buildingType, Cell tileMapPos);
  // A building or a shop basket that the player does not own yet, and now drags into place.
  Ref<IMapBuilding> GenBuildingFromStore(int buildingType, Cell tileMapPos, ConstructionSource source);
  // Takes back the view of an obstacle or a piece of fog.
  void Return(int type, Node& view);

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void GenerateObjectInMap();
  void GenFogInMap(int fogType, Cell tileMapPos, bool isTop);
  void OnSelectBuildingItem(const SelectBuildingItemUi& selection);
  Ref<IMapBuilding> CreateBuilding(int buildingType, Cell tileMapPos, bool isOwned, ConstructionSource source);

  Ref<MapManager> _mapManager;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Manager
