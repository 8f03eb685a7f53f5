// Items, recipes, and the prices of goods and of time.
#pragma once

#include "engine/time/date_time.h"
#include "gamedata/item_ids.h"
#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode::Csv {

struct ItemData {
  struct Entry {
    int type = 0;
    int inventorySlot = 0;        // 1 when a unit counts against the storage, else 0.
    int basketType = 0;           // The basket that it lands in.
    bool isShowUnlocked = false;  // Listed on a level-up.
    LevelRequirement levelRequirement;
    float energyValue = 0;  // The worth of one unit.

    void Describe(Columns& column);
    void Validate(const Place& place) const;
    int GetCategory() const { return ItemUtils::GetItemType(type); }
  };

  void Convert(Sheet& sheet);
  // The items that need exactly this level.
  std::vector<int> GetUnlockItem(int playerLevel, bool isJustShowLevelUp) const;

  OrderedMap<int, Entry> data;
};

struct ItemEventData {
  struct Entry {
    int eventType = 0;
    std::vector<int> itemTypes;

    void Describe(Columns& column);
    void Validate(const Place& place) const;
    bool IsContainItem(int itemType) const { return Contains(itemTypes, itemType); }
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// An item without a row cannot be bought with gems.
struct ItemBuyCostData {
  struct Entry {
    int itemType = 0;
    Resource reward;  // The gems that one unit costs.

    void Describe(Columns& column);
    void Validate(const Place& place) const;
    const Resource& GetOriginCost() const { return reward; }
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// An item without a row cannot be exchanged.
struct ItemExchangePriceData {
  struct Entry {
    int itemType = 0;
    Resource reward;  // The experience that one unit pays.

    void Describe(Columns& column);
    void Validate(const Place& place) const;
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// The packs that the shop sells as baskets.
struct ItemPackData {
  struct Entry {
    int type = 0;
    Resource cost;
    std::vector<Resource> rewards;
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct ItemSourceBuilding {
  struct Entry {
    int itemId = 0;
    std::vector<int> listBuildingOriginId;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, std::vector<int>> data;  // By item: the origins of the buildings that make it.
};

struct CraftingBuildingData {
  struct Entry {
    int buildingType = 0;
    int craftingQueueLength = 0;
    std::vector<int> craftingIds;
    float bonusSpeed = 0;  // The fraction of a recipe's time that it saves.

    void Describe(Columns& column);
    bool IsCanCraft(int craftingId) const { return Contains(craftingIds, craftingId); }
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
  OrderedMap<int, std::vector<int>> craftMapping;  // By origin: the recipes of all its levels.
};

struct CraftingItemData : IDurationHolder {
  struct Entry {
    int craftingId = 0;
    int itemType = 0;  // What it makes.
    int timeInSeconds = 0;
    std::vector<Resource> costs;
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  int GetDuration(int type) const override;
  // For an item that no recipe makes these give -1 and an empty row.
  int GetFirstCraftingId(int itemType) const;
  Entry GetFirstCraftingEntry(int itemType) const;

  OrderedMap<int, Entry> data;
  OrderedMap<int, std::vector<int>> itemCraftMapping;  // By a reward's id, whatever its type: the recipes.
};

// The gem price of skipping a wait, by the seconds left.
struct SpeedUpCostData {
  struct Entry {
    int startTime = 0;
    int endTime = 0;  // Included.
    Resource cost;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  // Of the first row that holds the whole seconds of `time`, else of the first row.
  Resource GetCost(double time) const;
  // For a wait of `interval` seconds from `startTime`.
  Resource GetOriginCost(DateTime startTime, double interval, DateTime now) const;

  std::vector<Entry> data;

 private:
  Resource FallbackCost() const;
};

}  // namespace Com::Orvan::Vode::Csv
