// How many rewarded adverts the player may still watch today. These records only count: they refill at the first
// refresh after midnight, and whoever spends one saves.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode {
// The kernel's reward sources, which the record only stores.
enum class EarnSource;
}  // namespace Com::Orvan::Vode

namespace Com::Orvan::Vode::Csv {

struct AdsDailyEntry;

}

namespace Com::Orvan::Vode::Ads {

// The rows of AdsInShopData.
namespace AdsInShopConstant {
inline constexpr int ADS_ENERGY = 100;
inline constexpr int ADS_DYNAMITE = 200;
}  // namespace AdsInShopConstant

namespace AdsUtils {

int GetAdsMaxStack(int featureType);
int GetAdsMaxStack(int featureType, int segmentGroup);
// Null without such a row.
const Csv::AdsDailyEntry* GetAdsDailyEntry(int featureType, int rewardId);
EarnSource GetAdsEarnSource(int featureType);

}  // namespace AdsUtils

class AdsDaily {
 public:
  AdsDaily();
  void Describe(Fields& field);

  std::pair<bool, Csv::LevelRequirement> IsAdsUnlocked(int featureType) const;
  void RefreshAdsStack(int featureType);
  // Raises the flash adverts left today to the maximum of the player's new segment group, less what was used.
  void RefreshAdsStackBySegment(int featureType, int previousGroup);

  DateTime StackResetTime;
  int StackNumber = 0;
};

class AdsDailyWithRegenTime : public AdsDaily {
 public:
  void Describe(Fields& field);

  // A row that has never paid counts as paid a day before it was first asked about.
  DateTime GetRewardRegenTime(int rewardId);
  void AddRewardRegenTime(int rewardId, DateTime time) { RewardRegenTimes.Replace(rewardId, time); }
  // Also true for a reward without a row.
  bool IsInRewardCooldown(int featureType, int rewardId);

  // When each reward row last paid.
  OrderedMap<int, DateTime> RewardRegenTimes;
};

// The advert views and free claims of all the shop's rows.
class AdsInShop {
 public:
  using Stacks = OrderedMap<int, int64_t>;

  AdsInShop();
  void Describe(Fields& field);

  bool IsAdsUnlocked() const;
  void RefreshAdsStack();
  // What was used today counts against the new group's maximum.
  void RefreshAdsStackBySegment();

  Stacks& GetAdsStack(bool isFree) { return isFree ? StackFreeNumbers : StackNumbers; }
  int64_t GetAdsStack(int adsId, bool isFree);
  void DeductAdsStack(int adsId, bool isFree);

  DateTime StackResetTime;
  Stacks StackNumbers;
  Stacks StackFreeNumbers;
  Stacks StackUsedNumbers;
};

}  // namespace Com::Orvan::Vode::Ads
