// The buildings: their catalogue, upgrade chains, pictures, slots and shop, and the daily boost-ups.
#pragma once

#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode {

namespace BuildingActionOnQuestType {
inline constexpr int AUTO_UPGRADE = 1;
inline constexpr int AUTO_MOVE = 2;
inline constexpr int AUTO_DELETE = 3;
inline constexpr int MOVE_CAMERA_ONLY = 4;
inline constexpr int AUTO_COMPLETE_FIRST_CRAFTING_ITEM = 5;
}  // namespace BuildingActionOnQuestType

}  // namespace Com::Orvan::Vode

namespace Com::Orvan::Vode::Csv {

struct BuildingData {
  struct Entry {
    int type = 0;
    int width = 0;  // The footprint, in cells.
    int depth = 0;
    int buildingMaxEnergyBonus = 0;
    int buildingMaxStorageBonus = 0;
    int buildingLimit = 0;  // How many the player may have.
    bool walkable = false;
    bool displayable = false;     // Listed in the shop.
    bool isAddToPlayer = false;   // One in the home island's layout becomes the player's.
    bool isShowUnlocked = false;  // Listed on a level-up.
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  // The finished buildings that need exactly this level.
  std::vector<int> GetUnlockBuilding(int playerLevel, bool isJustShowLevelUp) const;

  OrderedMap<int, Entry> data;
  OrderedMap<int, Entry> dataForDisplay;  // By origin: its first finished level.
};

struct BuildingConstructionData {
  // What it takes to reach the id `type`.
  struct Entry {
    int type = 0;
    int timeInSeconds = 0;
    int typeAfterUpgrade = 0;  // Below 1 at the end of the chain.
    std::vector<Resource> costs;
    std::vector<Resource> rewards;  // Experience only.

    void Describe(Columns& column);
    void Validate(const Place& place) const;
  };

  void Convert(Sheet& sheet);
  const Entry* GetCurrentUpgrade(int type) const { return data.Find(type); }
  const Entry* GetNextUpgrade(int type) const;
  bool IsBuildingMaxLevel(int type) const;

  OrderedMap<int, Entry> data;
  OrderedMap<int, int> buildingFoundationMapping;   // By origin: the first id of its chain.
  OrderedMap<int, int> buildingConstructingLevels;  // By origin: its largest construction step.
  OrderedMap<int, int> buildingMaxLevels;           // By id: the last step of its foundation, or its last level.

 private:
  void CheckChains(const Place& place) const;
  int GetFoundation(int buildingType) const;
  int GetBuildingLevelMax(int buildingType, bool isFoundation, const Place& place) const;
};

// Replaces a building's construction row at one cell. Rows of one building merge, and the earlier wins a shared cell.
struct BuildingPositionMapping {
  struct Entry {
    int mapId = 0;
    int posX = 0;
    int posY = 0;
    int timeInSeconds = 0;
    int typeAfterUpgrade = 0;
    std::vector<Resource> costs;
    std::vector<Resource> rewards;
    LevelRequirement levelRequirement;  // These two count only when above 0.
    QuestRequirement questRequirement;

    void Describe(Columns& column);
    std::string GetId() const;
    BuildingConstructionData::Entry ToConstructionData(int type) const;
  };
  struct EntryCollection {
    int type = 0;
    OrderedMap<std::string, Entry> data;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  const Entry* GetEntry(int type, int mapId, int posX, int posY) const;

  OrderedMap<int, EntryCollection> data;
};

// The buildings that regenerate stacks of rewards.
struct BuildingResourceData {
  struct Entry {
    int type = 0;
    int stack = 0;      // The most that can wait to be claimed.
    int limit = 0;      // Claims before regeneration stops.
    int regenTime = 0;  // Seconds a stack.
    bool canBroken = false;
    bool canSpeedUp = false;
    int typeAfterBroken = 0;
    std::vector<Resource> rewards;  // Of one stack.

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  const std::vector<int>* GetBuildingProduceResource(int resourceType, int resourceId) const;

  OrderedMap<int, Entry> data;
  OrderedMap<Resource, std::vector<int>> resourceMappings;
};

// The first row of an id wins.
struct BuildingVisualData {
  struct Entry {
    int type = 0;
    std::string atlasName;    // Empty for the buildings' atlas.
    std::string textureName;  // Follows "building_"; empty for the id.
    bool flipX = false;

    void Describe(Columns& column);
  };
  struct VisualInfo {
    std::string Atlas;
    std::string Picture;
  };

  void Convert(Sheet& sheet);
  VisualInfo GetBuildingVisualInfo(int buildingType) const;

  OrderedMap<int, Entry> data;
  OrderedMap<int, Entry> dataForDisplay;  // By origin: its first finished level.
};

// What happens to buildings when a quest is completed.
struct BuildingActionOnQuest {
  struct ActionEntry {
    int action_type = 0;
    int posX = 0;
    int posY = 0;
    int destinationX = 0;
    int destinationY = 0;

    void Describe(Columns& column);
  };
  struct BuildingEntry {
    int type = 0;
    std::vector<ActionEntry> action;

    void Describe(Columns& column);
    void Validate(const Place& place) const;
    // The action for that cell, else one that completes a craft, which applies anywhere.
    const ActionEntry* GetActionOnPosition(int posX, int posY) const;
  };
  struct Entry {
    QuestRequirement questRequirement;
    OrderedMap<int, BuildingEntry> buildings;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;  // By quest id.
};

struct CraftingSlotBuyingData {
  struct SlotEntry {
    int slotIndex = 0;
    Resource cost;

    void Describe(Columns& column);
    bool IsFree() const { return cost.resourceNumber == 0; }
  };
  struct Entry {
    int originType = 0;
    OrderedMap<int, SlotEntry> slots;

    void Describe(Columns& column);
    int GetFreeNumber() const;
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct DecorationShopData {
  struct EntryLimit {
    int playerLevel = 0;
    int limit = 0;      // Copies that may be owned.
    int freeLimit = 0;  // Copies that may be claimed for free.

    void Describe(Columns& column);
  };
  struct Entry {
    int type = 0;
    std::vector<Resource> costs;
    std::vector<EntryLimit> limits;

    void Describe(Columns& column);
    void Validate(const Place& place) const;
    // Of the last tier, in row order, that the level reaches; 0 when it reaches none.
    int GetLimit(int level) const { return TierAt(level).limit; }
    int GetFreeLimit(int level) const { return TierAt(level).freeLimit; }
    EntryLimit TierAt(int level) const;
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// Decorations that cannot be stored until a quest is done.
struct DecorationUnlockByQuest {
  using Entry = CellLock;

  void Convert(Sheet& sheet);

  OrderedMap<std::string, Entry> data;
};

struct BoostUpData {
  struct Entry {
    int boostUpType = 0;  // 1 energy discount, 2 gem discount, 3 ranking points.
    Resource cost;        // Names the money whose prices fall.
    int durationInSecond = 0;
    int cooldownInSecond = 0;  // From its start.
    float percentAfterDiscount = 0;
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

}  // namespace Com::Orvan::Vode::Csv
