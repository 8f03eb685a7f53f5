/*
 * Keeps count of the adverts and free claims that are left for the day. Nothing runs at midnight:
 * a refresh compares the time of the last refill with today's midnight and refills if it is older,
 * so callers must refresh before they trust a count. AdsDaily holds one count for one feature,
 * while AdsInShop holds counts for each row of the shop. When the player's segment group changes,
 * both work out the new count from what was used under the old one.
 */
#include "shop/domain/state/ads_allowances.h"

#include <limits>

#include "foundation/json/fields.h"
#include "gamedata/sources.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "services/domain/state/player_segment.h"

namespace Com::Orvan::Vode::Ads {

namespace {

// Takes the place of the table's maximum for flash adverts in the group Rest.
constexpr int FlashStackOfLowestGroup = 14;

// A day ago is before today's midnight at whatever hour, so a new record is due and the first
// refresh fills it.
DateTime ADayAgo() { return TimeManager::Time() - std::chrono::days(1); }

// One made at midnight exactly belongs to the day that it began.
bool IsDueForRefill(DateTime resetTime) { return resetTime < TimeManager::GetMidnightTimeOfCurrent(); }

const auto& ShopRows() { return VodeLoader::GetCsv<Csv::AdsInShopData>().data; }

int64_t DailyStack(const Csv::AdsInShopData::Entry& row, bool isFree) {
  return row.GetStack(isFree, Player::Segment().Group);
}

}  // namespace

int AdsUtils::GetAdsMaxStack(int featureType) { return GetAdsMaxStack(featureType, Player::Segment().Group); }

// The group is a parameter so that RefreshAdsStackBySegment can also ask for the maximum of the
// group that the player has left. A feature that is not listed has no limit.
int AdsUtils::GetAdsMaxStack(int featureType, int segmentGroup) {
  switch (featureType) {
    case FeatureType::ADS_RESOURCE_LACK: return VodeLoader::GetCsv<Csv::AdsResourceLackConfig>().Config.maxStack;
    case FeatureType::ADS_DINING_TABLE: return VodeLoader::GetCsv<Csv::AdsDiningTableConfig>().Config.maxStack;
    case FeatureType::ADS_FLASH:
      if (segmentGroup == Segment::SegmentGroup::Rest) return FlashStackOfLowestGroup;
      return VodeLoader::GetCsv<Csv::AdsFlashConfig>().Config.maxStack;
    default: return std::numeric_limits<int>::max();
  }
}

// The dining table has no reward rows here, so it gets null, which IsInRewardCooldown takes as
// still cooling down.
const Csv::AdsDailyEntry* AdsUtils::GetAdsDailyEntry(int featureType, int rewardId) {
  switch (featureType) {
    case FeatureType::ADS_FLASH: return VodeLoader::GetCsv<Csv::AdsFlashRewardData>().data.Find(rewardId);
    case FeatureType::ADS_RESOURCE_LACK:
      return VodeLoader::GetCsv<Csv::AdsResourceLackRewardData>().data.Find(rewardId);
    default: return nullptr;
  }
}

EarnSource AdsUtils::GetAdsEarnSource(int featureType) {
  if (featureType == FeatureType::ADS_RESOURCE_LACK) return EarnSource::AdsResourceLack;
  return featureType == FeatureType::ADS_DINING_TABLE ? EarnSource::AdsDiningTable : EarnSource::AdsFlash;
}

AdsDaily::AdsDaily() : StackResetTime(ADayAgo()) {}

void AdsDaily::Describe(Fields& field) {
  field(StackResetTime, "stack_reset_time", "0");
  field(StackNumber, "stack_number", "1");
}

// The level requirement is returned even when the feature is unlocked, and is a default one if the
// feature has no row.
std::pair<bool, Csv::LevelRequirement> AdsDaily::IsAdsUnlocked(int featureType) const {
  const auto* row = VodeLoader::GetCsv<Csv::FeatureConfig>().GetRequirement(featureType);
  return {PlayerRequirementUtils::IsFeatureUnlocked(featureType),
          row ? row->levelRequirement : Csv::LevelRequirement()};
}

// A stack that is still full is marked refilled too, or the day would allow one view more than the maximum.
void AdsDaily::RefreshAdsStack(int featureType) {
  if (!IsDueForRefill(StackResetTime)) return;
  StackResetTime = TimeManager::Time();
  // Raises but never lowers: with a maximum of 5, a count of 2 becomes 5 and a count of 8 stays.
  StackNumber = std::max(StackNumber, AdsUtils::GetAdsMaxStack(featureType));
}

// It runs each time the game starts, so it must not refill what was used today; it never takes views away either.
void AdsDaily::RefreshAdsStackBySegment(int featureType, int previousGroup) {
  if (featureType != FeatureType::ADS_FLASH) return;
  if (IsDueForRefill(StackResetTime)) return RefreshAdsStack(featureType);
  // Expects the player's group to be the new one already. With an old maximum of 14 and 4 left, 10
  // were used; a new maximum of 20 leaves 10, while one of 12 would leave 2, so the 4 stay. If the
  // group has not changed, neither does the count. More left than the old maximum counts as none
  // used.
  const int used = std::max(AdsUtils::GetAdsMaxStack(featureType, previousGroup) - StackNumber, 0);
  StackNumber = std::max(StackNumber, AdsUtils::GetAdsMaxStack(featureType) - used);
}

// Describe is not virtual, so it must be called on this type: through AdsDaily the regeneration
// times would be left out.
void AdsDailyWithRegenTime::Describe(Fields& field) {
  AdsDaily::Describe(field);
  field(RewardRegenTimes, "reward_regen_time", "10");
}

// Asking stores the starting time for a row not seen before, so later calls measure from the same
// moment.
DateTime AdsDailyWithRegenTime::GetRewardRegenTime(int rewardId) {
  return RewardRegenTimes.try_emplace(rewardId, ADayAgo()).first->second;
}

bool AdsDailyWithRegenTime::IsInRewardCooldown(int featureType, int rewardId) {
  const Csv::AdsDailyEntry* row = AdsUtils::GetAdsDailyEntry(featureType, rewardId);
  if (!row) return true;
  const DateTime lastPaid = GetRewardRegenTime(rewardId);
  // With a regenTime of 300, a reward paid 299 seconds ago is still cooling down and one paid 300
  // seconds ago is ready.
  return TotalSeconds(TimeManager::Time() - lastPaid) < row->regenTime;
}

AdsInShop::AdsInShop() : StackResetTime(ADayAgo()) {}

void AdsInShop::Describe(Fields& field) {
  field(StackResetTime, "stack_reset_time", "0");
  field(StackNumbers, "stack_number", "1");
  field(StackFreeNumbers, "stack_free_number", "2");
  field(StackUsedNumbers, "stack_used_number", "4");
}

bool AdsInShop::IsAdsUnlocked() const { return PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::ADS_IN_SHOP); }

// Unlike AdsDaily, this sets each count to the day's amount, so nothing above it is carried over.
// The used counts must return to 0 along with it, or yesterday's views would weigh on the next
// change of group.
void AdsInShop::RefreshAdsStack() {
  if (!IsDueForRefill(StackResetTime)) return;
  StackResetTime = TimeManager::Time();
  for (const auto& [id, row] : ShopRows()) {
    StackNumbers[id] = DailyStack(row, false);
    StackFreeNumbers[id] = DailyStack(row, true);
    StackUsedNumbers[id] = 0;
  }
}

// Can lower a count as well as raise it: with 3 used, a new maximum of 5 leaves 2, and one of 2
// leaves 0. The free claims are not touched.
void AdsInShop::RefreshAdsStackBySegment() {
  for (const auto& [id, row] : ShopRows()) {
    StackNumbers[id] = std::max<int64_t>(DailyStack(row, false) - StackUsedNumbers.GetOrDefault(id), 0);
  }
}

// A row that has no count yet, such as one added to the table since the last refill, gets its full
// amount on the first question. An id without a row gives 0 and stores nothing.
int64_t AdsInShop::GetAdsStack(int adsId, bool isFree) {
  Stacks& stacks = GetAdsStack(isFree);
  if (const int64_t* left = stacks.Find(adsId)) return *left;
  const auto* row = ShopRows().Find(adsId);
  if (!row) return 0;
  return stacks[adsId] = DailyStack(*row, isFree);
}

// A count stops at 0. Only advert views are added to the used counts, because a change of group
// recalculates those and not the free claims.
void AdsInShop::DeductAdsStack(int adsId, bool isFree) {
  if (int64_t* left = GetAdsStack(isFree).Find(adsId); left && *left != 0) --*left;
  if (!isFree) ++StackUsedNumbers[adsId];
}

}  // namespace Com::Orvan::Vode::Ads
