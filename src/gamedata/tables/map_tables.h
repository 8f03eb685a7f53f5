// The islands and what lies on them.
#pragma once

#include "engine/core/cell.h"
#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode::Csv {

struct MapData {
  static constexpr int HomeMapId = 10001000;

  // Where a character stands when the island is first entered.
  struct MapCharacterEntry {
    int characterId = 0;
    int characterPosX = 0;
    int characterPosY = 0;

    void Describe(Columns& column);
  };
  struct Entry {
    int mapId = 0;
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;
    QuestRequirement questDeleteMap;  // After it, a story island is deleted.
    std::vector<MapCharacterEntry> characters;

    void Describe(Columns& column);
    const MapCharacterEntry* GetCharacterById(int characterId) const;
  };

  void Convert(Sheet& sheet);
  const Entry* GetHomeMap() const { return GetMapById(HomeMapId); }
  const Entry* GetMapById(int mapId) const;

  std::vector<Entry> data;
};

// A table that holds nothing but each type's size in cells.
struct FootprintTable {
  struct Entry {
    int type = 0;
    int width = 0;
    int depth = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};
struct FogData : FootprintTable {};
struct ObstacleInteractableData : FootprintTable {};
struct ObstacleNonInteractableData : FootprintTable {};

// What clearing a thing on an island costs and pays, before any boost-up.
class IGetObstaclePrice {
 public:
  virtual ~IGetObstaclePrice() = default;

  virtual const Resource& GetOriginCost() const = 0;
  virtual std::vector<Resource> GetRewards() const = 0;
};

// The obstacles that can be cleared.
struct ObstacleMaterialData {
  struct Entry : IGetObstaclePrice {
    int type = 0;
    int width = 0;
    int depth = 0;
    int typeAfterExploit = 0;        // What is left in its place; below 1 for nothing.
    int weight = 0;                  // The exact strength that clears it; below 1 for any.
    int intervalBetweenRespawn = 0;  // No rule reads it.
    Resource cost;
    std::vector<Resource> rewards;
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;

    void Describe(Columns& column);
    bool IsExploitByEnergy() const { return cost.IsMoney(MoneyType::ENERGY) && cost.resourceNumber > 0; }
    const Resource& GetOriginCost() const override { return cost; }
    std::vector<Resource> GetRewards() const override { return rewards; }
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
  OrderedMap<int, std::vector<int>> itemObstacleMapping;  // By a reward's id, whatever its type: the obstacles.
};

// Single obstacles that cannot be cleared until a quest is done.
struct ObstacleUnlockByQuest {
  using Entry = CellLock;

  void Convert(Sheet& sheet);

  OrderedMap<std::string, Entry> data;
};

// The obstacles that grow back.
struct ObstacleRegenData {
  struct Entry {
    int type = 0;
    int groundType = 0;
    int intervalBetweenRegen = 0;  // Seconds.
    int maxRegenNumber = 0;        // How many regrown ones may stand at once.
    LevelRequirement levelRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// No rule reads it.
struct ObstacleRegenAreaData {
  struct AreaEntry {
    int id = 0;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;

    void Describe(Columns& column);
  };
  struct Entry {
    int mapId = 0;
    std::vector<AreaEntry> areas;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry config;
};

// A repeated type is an error.
struct DynamiteData {
  struct Entry : IGetObstaclePrice {
    int type = 0;
    int energy = 0;         // What its blast may spend on the obstacles around it.
    bool isInShop = false;  // Otherwise it lies on an island and is bought there.
    bool isDailyFree = false;
    Resource cost;

    void Describe(Columns& column);
    const Resource& GetOriginCost() const override { return cost; }
    std::vector<Resource> GetRewards() const override { return {}; }
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// Links between two cells that exist while a building stands at a given place.
struct TelepointData {
  struct Entry {
    int mapId = 0;
    int buildingType = 0;
    int buildingPosX = 0;
    int buildingPosY = 0;
    int firstPointX = 0;
    int firstPointY = 0;
    int secondPointX = 0;
    int secondPointY = 0;

    void Describe(Columns& column);
    Cell BuildingPosition() const { return {buildingPosX, buildingPosY}; }
    Cell FirstPoint() const { return {firstPointX, firstPointY}; }
    Cell SecondPoint() const { return {secondPointX, secondPointY}; }
  };

  void Convert(Sheet& sheet);
  const Entry* GetTelepoint(int mapId, Cell position) const;
  const Entry* GetTelepoint(int mapId, int buildingType, Cell position) const;

  std::vector<Entry> data;
};

}  // namespace Com::Orvan::Vode::Csv
