/*
 * Places the player in a tier and tests them against lists of segment tags, reading PlayerTracking
 * for both. The tier comes from purchases first, then from the lower of two results based on age
 * and on daily adverts, whose limits come from the remote config. Tags are passed one by one to
 * the checker table for their kind, together with a common set of facts.
 */
#include "services/domain/segments/segment_service.h"

#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::Tracking {

namespace {

constexpr int FirstLevelWithTier = 10;

int64_t RemoteValue(const char* key) { return Singleton::Of<NimbrelRemoteConfig>().GetValueAsLong(key); }

}  // namespace

SegmentTier SegmentService::GetSegmentUserTier(SegmentPurpose purpose) const {
  // The order matters: the player's data cannot be consulted before it is loaded, and a paying
  // player gets PAY even below the first level with a tier.
  if (!Player::IsLoaded()) return SegmentTier::UNDEFINED;
  if (Player::Tracking().IAPCount > 0) return SegmentTier::PAY;
  if (Player::Money().Level < FirstLevelWithTier) return SegmentTier::UNDEFINED;
  // The smaller enum value wins. With NO_PAY_TIER_2 (3) by age, NO_PAY_TIER_3 (4) by adverts gives
  // NO_PAY_TIER_2, and NO_PAY_TIER_1 (2) gives NO_PAY_TIER_1. UNDEFINED is 0, so it prevails
  // whenever either side returns it.
  return std::min(GetTierByAge(purpose), GetTierByRewardedPerAge());
}

SegmentTier SegmentService::GetTierByAge(SegmentPurpose purpose) const {
  const bool goesByAge =
      purpose == SegmentPurpose::SHOW_INTER_ADS || purpose == SegmentPurpose::SUGGEST_PACK_REMOVE_ADS;
  return goesByAge && Player::Tracking().AgeInGame >= RemoteValue(FirebaseRemoteConfigKey::INTER_AGE)
             ? SegmentTier::NO_PAY_TIER_2
             : SegmentTier::UNDEFINED;
}

SegmentTier SegmentService::GetTierByRewardedPerAge() const {
  const PlayerTracking& tracking = Player::Tracking();
  // An age of 0, before the first day has been counted, gives no tier whatever the number of
  // adverts.
  if (tracking.AgeInGame == 0) return SegmentTier::UNDEFINED;
  return tracking.AdCountDaily < RemoteValue(FirebaseRemoteConfigKey::INTER_REWARDED_PER_AGE)
             ? SegmentTier::NO_PAY_TIER_3
             : SegmentTier::NO_PAY_TIER_1;
}

bool SegmentService::IsFitSegmentTag(const std::vector<Csv::SegmentTag>& tags) const {
  const PlayerTracking& tracking = Player::Tracking();
  const Csv::SegmentFacts facts{.AgeInGame = tracking.AgeInGame,
                                .AdCount = tracking.AdCount,
                                .AdCountDaily = tracking.AdCountDaily,
                                .IAPCount = tracking.IAPCount,
                                .IAPRevenue = tracking.IAPRevenue};
  // Each tag must fit, so an empty list fits everybody. The facts are gathered once, and all tags
  // are judged by the same numbers.
  return std::ranges::all_of(tags, [&](Csv::SegmentTag tag) {
    const Csv::ISegmentChecker* checker = GetSegmentChecker(tag.GetSegmentTagType());
    return !checker || checker->IsFit(tag, facts);
  });
}

// The pointer refers to the loader's own table, so the caller must not delete it; null stands for
// a kind without a checker.
const Csv::ISegmentChecker* SegmentService::GetSegmentChecker(int tagType) const {
  switch (tagType) {
    case SegmentTagType::AGE_IN_GAME: return &VodeLoader::GetCsv<Csv::SegmentAgeInGame>();
    case SegmentTagType::ADS_COUNT_TOTAL: return &VodeLoader::GetCsv<Csv::SegmentAdsCountTotal>();
    case SegmentTagType::ADS_COUNT_BY_AGE: return &VodeLoader::GetCsv<Csv::SegmentAdsCountByAge>();
    case SegmentTagType::PAY_COUNT: return &VodeLoader::GetCsv<Csv::SegmentPayCount>();
    case SegmentTagType::PAY_REVENUE: return &VodeLoader::GetCsv<Csv::SegmentPayRevenue>();
    case SegmentTagType::PAY_REVENUE_AVERAGE: return &VodeLoader::GetCsv<Csv::SegmentPayRevenueAverage>();
    default: return nullptr;
  }
}

}  // namespace Com::Orvan::Vode::Tracking
