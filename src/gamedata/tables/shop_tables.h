// The store's catalogue, what each kind of product grants, and the shop's energy offers.
#pragma once

#include "gamedata/tables/segment_tables.h"
#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode {

// Which table holds a product's grant.
namespace IAPProductType {
inline constexpr int UNDEFINED = -1;
inline constexpr int RAW_PACK = 1;
inline constexpr int ONE_TIME_PACK = 2;
inline constexpr int PIGGY_BANK = 3;
inline constexpr int EVENT_PACK = 4;
inline constexpr int SELECTION_PACK = 5;
inline constexpr int REMOVE_ADS_PACK = 6;
inline constexpr int LIMITED_PACK = 7;
}  // namespace IAPProductType

namespace TriggerConditionType {
inline constexpr int RESOURCE_LACK = 0;
inline constexpr int ADS_VIEW = 1;
inline constexpr int STORAGE_LACK = 2;
inline constexpr int ITEM_EXCHANGE = 3;
}  // namespace TriggerConditionType

}  // namespace Com::Orvan::Vode

namespace Com::Orvan::Vode::Csv {

struct EnergyBuyCostData {
  struct Entry {
    int id = 0;
    Resource reward;  // Energy.
    Resource cost;

    void Describe(Columns& column);
    void Validate(const Place& place) const;
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct IAPProduct {
  struct Entry {
    std::string vodeProductId;
    std::string storeId;
    float price = 0;
    int productType = 0;
    int buttonGroupId = 0;  // Offers of one group share a button, "icon_pack_vode_" and this number.

    void Describe(Columns& column);
    void Validate(const Place& place) const;
    const std::string& GetStoreId() const { return storeId; }
    float GetStorePrice() const { return price; }
  };

  void Convert(Sheet& sheet);

  OrderedMap<std::string, Entry> data;
};

// The variant of a base product that each segment group is offered. Grants are read under the base id.
struct IAPProductSegment {
  struct SegmentEntry {
    int segmentId = 0;
    std::string segmentProductId;

    void Describe(Columns& column);
  };
  struct Entry {
    std::string vodeProductId;
    OrderedMap<int, SegmentEntry> segmentData;

    void Describe(Columns& column);
    void Validate(const Place& place) const;
  };

  void Convert(Sheet& sheet);
  // Both give back an id that the table does not know.
  std::string GetSegmentVodeProductId(const std::string& vodeProductId, int segmentId) const;
  std::string GetOriginVodeProductId(const std::string& segmentProductId) const;

  OrderedMap<std::string, Entry> data;
};

struct IAPRawPack {
  struct Entry {
    std::string vodeProductId;
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<std::string, Entry> data;
};

struct IAPOneTimePack {
  struct Entry {
    std::string vodeProductId;
    std::vector<Resource> rewards;
    int intervalBetweenBought = 0;  // Seconds until it is offered again, after a purchase and after a refusal.
    int intervalBetweenNotBought = 0;
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<std::string, Entry> data;
};

struct IAPPiggyBank {
  struct Entry {
    std::string vodeProductId;
    int moneyType = 0;        // Spending it fills the bank, and the bank pays it.
    int64_t moneyAmount = 0;  // The capacity.
    int duration = 0;         // Seconds that it stays open.
    int offerDuration = 0;    // Seconds that a full one is on offer.
    float convertRate = 0;    // The gain for a unit spent.
    LevelRequirement levelRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  // In the order in which the banks follow one another: by id, as text.
  std::vector<Entry> GetSortedPiggyBank() const;

  OrderedMap<std::string, Entry> data;
};

struct IAPEventPack {
  struct Entry {
    std::string vodeProductId;
    std::vector<Resource> rewards;
    int group = 0;              // A group shares its purchase limit and shows one pack at a time.
    int timeInSecondToEnd = 0;  // When above 0, it is offered only this near the event's end.
    int buyLimit = 0;
    int displayLimit = 0;  // How often its popup may open by itself.
    QuestRequirement questRequirement;

    void Describe(Columns& column);
    bool operator<(const Entry& other) const { return timeInSecondToEnd < other.timeInSecondToEnd; }
  };

  void Convert(Sheet& sheet);
  std::vector<std::string> GetProductByGroup(int groupId) const;

  OrderedMap<std::string, Entry> data;
};

// Offers in which the player chooses among several products.
struct IAPSelectionPack {
  struct Entry {
    std::string type;
    std::vector<std::string> vodeProductIds;
    int intervalInSeconds = 0;  // How long it stays open.
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  // Empty for a product of no offer.
  std::string GetSelectionPackType(const std::string& productId) const;

  OrderedMap<std::string, Entry> data;
};

struct IAPSelectionPackReward {
  struct Entry {
    std::string vodeProductId;
    std::vector<Resource> rewards;

    void Describe(Columns& column);
    bool IsContain(const Resource& resource) const { return Contains(rewards, resource); }
  };

  void Convert(Sheet& sheet);

  OrderedMap<std::string, Entry> data;
};

struct IAPRemoveAdsData {
  struct Entry {
    std::string vodeProductId;
    std::vector<Resource> rewards;
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry entry;
};

struct TriggerConditionData {
  int triggerType = 0;
  int triggerNumber = 0;        // At most this many held, or at least this many adverts or percent of the storage.
  int triggerResourceType = 0;  // For ADS_VIEW, the advert's earn source; below 1 for any.
  int triggerResourceId = 0;

  void Describe(Columns& column);
};

struct IAPLimitedOfferData {
  struct LimitedOfferEntry {
    std::string vodeProductId;
    std::vector<Resource> rewards;
    std::vector<SegmentTag> tags;  // The player must fit them all.
    int buyLimit = 0;

    void Describe(Columns& column);
  };
  struct LimitedOfferGroup {
    int group = 0;
    int interval = 0;   // Seconds after an offer closed before the group can trigger again.
    int countDown = 0;  // Seconds that an offer stays open.
    QuestRequirement questRequirement;
    int groupBuyLimit = 0;
    std::vector<LimitedOfferEntry> entries;
    std::vector<TriggerConditionData> conditions;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, LimitedOfferGroup> data;
  OrderedMap<std::string, LimitedOfferEntry> offerMappings;  // By product, over all groups.
};

}  // namespace Com::Orvan::Vode::Csv
