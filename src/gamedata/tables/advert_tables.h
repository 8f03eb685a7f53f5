// The daily stacks and rewards of adverts, and the tiers of their revenue.
#pragma once

#include <optional>
#include <string_view>

#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode::Csv {

struct AdsInShopData {
  struct Entry {
    int id = 0;
    int adsMaxStack = 0;  // Claims a day that an advert pays for.
    int freeMaxStack = 0;
    Resource reward;

    void Describe(Columns& column);
    int GetStack(bool isFree, int segmentGroup) const;
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct AdsDailyEntry {
  int id = 0;
  int regenTime = 0;  // Seconds of cooldown after it was granted.
  std::vector<Resource> rewards;

  void Describe(Columns& column);
};

struct AdsFlashRewardData {
  using Entry = AdsDailyEntry;

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct AdsResourceLackRewardData {
  using Entry = AdsDailyEntry;

  void Convert(Sheet& sheet);
  // The first row that grants any amount of it.
  std::optional<int> GetRewardIdExistResource(const Resource& resource) const;

  OrderedMap<int, Entry> data;
};

struct AdsFlashConfig {
  struct Entry {
    int intervalBetweenAds = 0;  // Seconds before the button comes back.
    int maxStack = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry Config;
};

struct AdsResourceLackConfig {
  struct Entry {
    int intervalBetweenAds = 0;  // No rule reads it.
    int maxStack = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry Config;
};

struct AdsDiningTableConfig {
  struct Entry {
    int maxStack = 0;
    float bonusPercent = 0;  // A factor: 0.25 adds a quarter.
    int maxBonusNumber = 0;

    void Describe(Columns& column);
    // The energy that an advert adds to a meal of `amount`.
    int64_t GetBonusNumber(int64_t amount) const;
  };

  void Convert(Sheet& sheet);

  Entry Config;
};

// How valuable one advert view is in a country: the top 10 to 50 percent.
struct IAARevenueTier {
  static constexpr int NoTier = -1;

  // The revenue from which each tier starts.
  struct Entry {
    std::string country;
    double top10 = 0;
    double top20 = 0;
    double top30 = 0;
    double top40 = 0;
    double top50 = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  // Replaces the realtime rows with a backend's answer. Throws ValueError when that has the wrong shape.
  void SetRealtimeTierData(std::string_view rawTextData) const;
  // The realtime rows answer first; their countries are in lower case, and the code is matched as it is.
  int GetTier(double revenue, const std::string& countryCode) const;
  static int GetRevenueTier(double revenue, const std::string& countryCode);

  OrderedMap<std::string, Entry> data;

 private:
  // The one part of any table that changes at run time. It is never saved.
  mutable OrderedMap<std::string, Entry> _realtimeData;
};

}  // namespace Com::Orvan::Vode::Csv
