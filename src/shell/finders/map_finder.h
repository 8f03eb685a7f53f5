// Answers every find button: it leads the player to whatever on the island can meet a target, or else opens the place
// where that can be had. Its code is split by what is sought: map_finder_buildings.cpp, map_finder_obstacles.cpp and
// map_finder_resources.cpp. It leads to the buildings, obstacles and animals of the features' views, so it lies in
// the shell above them; a view asks it through the requests of world/view/finders/find_utils.h.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "world/domain/state/map_object.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::Buildings {
class Building;
}

namespace Game::Scripts::Obstacles {
class Obstacle;
}

namespace Game::Scripts::Manager {

class MapManager;

// Each int that a find gives is a LogicCode. Finds keep no state, so several may run side by side.
class MapFinder : public Component {
 public:
  // The first one that makes the item or, for a quest to spend it, serves it.
  Ref<Buildings::Building> GetBuildingInMapByItemId(int itemId, int questType) const;
  Ref<Buildings::Building> GetDinnerTableInMap() const;
  // No table says where a resource is spent.
  static int FindResourceSpendSource() { return LogicCode::CANNOT_FIND_SPEND_SOURCE; }

 private:
  using Target = Csv::QuestData::EntryTarget;

  struct ObstacleSearch {
    // The nearest of each sort among those that were tested.
    std::optional<Map::MapObject> Reachable, Unreachable;
  };

  // How the search for an item that needs no crafting has ended.
  struct BasicSources {
    int Code = LogicCode::ITEM_NOT_FOUND;
    // One that yields it, but not now.
    Ref<Buildings::Building> Building;
    std::vector<Map::MapObject> Unreachable;
  };

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override { _subscriptions.Clear(); }

  Task<> FindQuestTarget(FindQuestTargetData data);
  Task<int> Find(int questType, Target target);
  static void ShowFindQuestResult(const FindQuestTargetData& data, int logicCode);
  Task<int> FindCharacter(int characterId);

  // With a cell, only the building there counts.
  Task<int> BuildingConstruct(int id, std::optional<Cell> cell = {});
  Task<> OpenFoundBuilding(Ref<Buildings::Building> building, int wantedId);
  static Task<int> OfferInShop(int id);
  Task<int> CraftingItem(int resourceId, int questType);
  Task<> OpenFoundWorkshop(Ref<Buildings::Building> building, int itemId);
  Task<int> FindField(int plantId, bool isToClaim);
  void UpdateBuildingCraftState(Cell buildingPosition);

  // At that cell, or else the nearest that can be reached.
  Task<int> FindObstacle(int obstacleId, std::optional<Cell> cell);
  Task<int> ExploitObstacle(int obstacleId);
  int ExploitObstacleWithPosition(int obstacleId, Cell tileMapPos, bool ignoreCheckReachable);
  Task<> SelectFoundObstacle(Ref<Obstacles::Obstacle> obstacle, bool ignoreCheckReachable);
  Task<int> FindDynamite(int dynamiteId, std::optional<Cell> cell);
  // Nearest to the middle of the view first.
  std::vector<Map::MapObject> ObstaclesOfKind(int obstacleId) const;
  void SortFromCamera(std::vector<Map::MapObject>& objects) const;
  Task<ObstacleSearch> TestReach(std::vector<Map::MapObject> objects, size_t limit);

  Task<int> FindResource(int resourceId, int questType);
  Task<BasicSources> EarnBasicItem(int itemId);
  Task<BasicSources> FindItemFromBuilding(int resourceId);
  Task<BasicSources> FindItemFromObstacles(int itemId);
  Task<BasicSources> SelectNearestOfKinds(std::vector<int> kinds);

  Ref<MapManager> _mapManager;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Manager
