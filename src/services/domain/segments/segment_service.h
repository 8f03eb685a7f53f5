// Sorts the player by their statistics, for the rules of adverts and offers.
#pragma once

#include <vector>

#include "gamedata/tables/segment_tables.h"

namespace Com::Orvan::Vode::Tracking {

enum class SegmentPurpose { UNDEFINED = 0, SHOW_INTER_ADS = 2, SHOW_BANNER_ADS = 3, SUGGEST_PACK_REMOVE_ADS = 10 };

// Callers compare tiers by their order.
enum class SegmentTier { UNDEFINED = 0, PAY = 1, NO_PAY_TIER_1 = 2, NO_PAY_TIER_2 = 3, NO_PAY_TIER_3 = 4 };

namespace SegmentTagType {
inline constexpr int AGE_IN_GAME = 1;
inline constexpr int ADS_COUNT_TOTAL = 2;
inline constexpr int ADS_COUNT_BY_AGE = 3;
inline constexpr int PAY_COUNT = 4;
inline constexpr int PAY_REVENUE = 5;
inline constexpr int PAY_REVENUE_AVERAGE = 6;
}  // namespace SegmentTagType

class SegmentService {
 public:
  SegmentTier GetSegmentUserTier(SegmentPurpose purpose) const;
  // A tag of an unknown kind counts as met.
  bool IsFitSegmentTag(const std::vector<Csv::SegmentTag>& tags) const;

 private:
  SegmentTier GetTierByAge(SegmentPurpose purpose) const;
  SegmentTier GetTierByRewardedPerAge() const;
  const Csv::ISegmentChecker* GetSegmentChecker(int tagType) const;
};

}  // namespace Com::Orvan::Vode::Tracking
