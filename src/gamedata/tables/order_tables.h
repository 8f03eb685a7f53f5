// The order board and the two merchants: what they ask for and what they pay.
#pragma once

#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode::Csv {

// A repeated order level is an error.
struct OrderBoardConfig {
  struct LevelEntry {
    int levelType = 0;          // 0 easy, 1 normal, 2 hard.
    int levelFactor = 0;        // Multiplies an order's points.
    int intervalInSeconds = 0;  // The wait after a deletion.

    void Describe(Columns& column);
  };
  struct Entry {
    int orderLimit = 0;
    int buildingId = 0;
    OrderedMap<int, LevelEntry> levels;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry config;
};

struct OrderBoardItemData {
  struct ItemEntry {
    int type = 0;
    float factor = 0;     // Its weight in an order's points.
    float timeValue = 0;  // How long it takes to make; sizes the number asked.
    LevelRequirement levelRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  // The candidates for one more requirement of an order, quickest first. An easy order gets the quicker half.
  std::vector<ItemEntry> GetItems(int playerLevel, const std::vector<int>& askedTypes, int orderLevel) const;

  OrderedMap<int, ItemEntry> data;
};

struct OrderBoardMilestoneData {
  struct Entry {
    int id = 0;  // Paid in order, from 1.
    int targetPoint = 0;
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  // By rising points.
  std::vector<Entry> GetMilestones() const;
  // The points of the last row, which need not be the highest. Throws when there is none.
  int GetLastPoint() const;

  OrderedMap<int, Entry> data;
};

struct MerchantConfig {
  struct Entry {
    int merchantType = 0;  // 0 the ship, 1 the butler.
    int durationInSeconds = 0;
    int cooldownInSeconds = 0;  // From the end of a visit.
    int orderLimit = 0;
    int orderDisplay = 0;  // The slots that are filled when a visit opens.
    Resource orderChangeCost;
    int buildingId = 0;

    void Describe(Columns& column);
    const Resource& GetOriginChangeCost() const { return orderChangeCost; }
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct MerchantItemData {
  struct MerchantItem {
    int type = 0;
    float timeValue = 0;
    LevelRequirement levelRequirement;

    void Describe(Columns& column);
  };
  struct EntryCollection {
    int merchantType = 0;
    OrderedMap<int, MerchantItem> data;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  const EntryCollection* GetEntryCollection(int merchantType) const { return data.Find(merchantType); }
  // The candidates for one more order of a visit, quickest first. Throws for a merchant without a row.
  std::vector<MerchantItem> GetMerchantItems(int merchantType, int playerLevel,
                                             const std::vector<int>& askedTypes) const;

  OrderedMap<int, EntryCollection> data;
};

// The pools from which a visit's random rewards are drawn.
struct MerchantRewardData {
  struct Entry {
    int id = 0;
    int tier = 0;
    int itemType = 0;
    int numberMin = 0;
    int numberMax = 0;  // Included.
    float rate = 0;     // Its weight in the draw.

    void Describe(Columns& column);
    float GetRate() const { return rate; }
  };
  struct EntryCollection {
    int merchantType = 0;
    OrderedMap<int, Entry> data;

    void Describe(Columns& column);
    std::vector<Entry> GetEntries(int tier, const std::vector<int>& excluded) const;
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, EntryCollection> data;
};

struct MerchantRewardMilestoneData {
  struct Entry {
    int milestone = 0;            // A number of orders.
    std::vector<int> rewardTier;  // One random item for each.
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };
  struct EntryCollection {
    int merchantType = 0;
    OrderedMap<int, Entry> data;

    void Describe(Columns& column);
    // The lowest int when `order` orders reach none.
    int GetHighestMilestone(int order) const;
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, EntryCollection> data;
};

}  // namespace Com::Orvan::Vode::Csv
