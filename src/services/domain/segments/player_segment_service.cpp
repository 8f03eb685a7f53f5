/*
 * Ranks the player's advert value against those of other players in the same country and stores
 * the resulting group. DealPlayerSegment drives it: it asks for the group, which may wait on a
 * cloud query, then writes it to the segment and refreshes the advert stacks. Analytics hear of it
 * only when the group has changed.
 */
#include "services/domain/segments/player_segment_service.h"

#include <algorithm>

#include "gamedata/tables/player_tables.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "services/domain/analytics/milestones.h"
#include "services/domain/analytics/trackers.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::Segment {

namespace {

constexpr float TopPercent = 6;
constexpr float MiddlePercent = 20;

// A tie counts against the player.
int GroupAmong(const std::vector<double>& others, double own) {
  // The rank is one more than the number of others at or above the player. Among 100 others, four
  // such give rank 5, 5 percent and Top; five give exactly 6 percent and so Middle. Small
  // countries limit the result: the best of 10 others stands at 10 percent, and Top needs at least
  // 17 others.
  if (others.empty()) return SegmentGroup::Undecided;
  const auto rank = 1 + std::ranges::count_if(others, [own](double other) { return other >= own; });
  const float percent = static_cast<float>(rank) * 100 / static_cast<float>(others.size());
  if (percent < TopPercent) return SegmentGroup::Top;
  return percent < MiddlePercent ? SegmentGroup::Middle : SegmentGroup::Rest;
}

}  // namespace

Task<> PlayerSegmentService::DealPlayerSegment() {
  // Holding the shared pointer keeps this component alive across the wait and lets it be compared
  // with the current one afterwards.
  const Shared<PlayerSegment> segment = Player::Instance().Segment;
  const int previous = segment->Group;
  int group = SegmentGroup::Undecided;
  if (Singleton::Of<NimbrelRemoteConfig>().GetValueAsBool(FirebaseRemoteConfigKey::ENABLE_SEGMENT)) {
    group = co_await GetGroupForPlayer();
  }
  // The account may have been switched meanwhile.
  if (segment != Player::Instance().Segment) co_return;
  segment->Group = group;
  // Both stacks are refreshed even when the group is unchanged, and only after the new group is
  // stored.
  Player::DailyReward().AdsFlash.RefreshAdsStackBySegment(FeatureType::ADS_FLASH, previous);
  Player::DailyReward().AdsInShop.RefreshAdsStackBySegment();
  if (group == previous) co_return;
  Manager::FirebaseIAPTracker::LogJoinSegmentGroup(group, previous);
  Singleton::Of<Manager::AppsFlyerManager>().SendSegmentEvent(group, previous);
}

Task<int> PlayerSegmentService::GetGroupForPlayer() {
  // A single purchase decides the group without a query.
  if (Player::Tracking().IAPCount > 0) co_return SegmentGroup::Top;
  const double own = Player::Segment().AdeCPM;
  const std::vector<double> others = co_await FetcheCPMs(Player::Auth().CountryCode, Player::Id());
  co_return GroupAmong(others, own);
}

// The strings are taken by value because the coroutine still needs them after it has been
// suspended.
Task<std::vector<double>> PlayerSegmentService::FetcheCPMs(std::string countryCode, std::string currentPlayerId) {
  auto& cloud = Singleton::Of<NimbrelFirestore>();
  // The group is decided among the players who can be read.
  const auto documents = co_await cloud.GetQuerySnapshot(cloud.GetCollection(CollectionName::PLAYER_SEGMENT)
                                                             .WhereEqualTo(PlayerSegment::CountryCodeField, countryCode)
                                                             .PassingOverDamaged());
  std::vector<double> values;
  for (const auto& document : documents) {
    try {
      const auto other = ConvertTo<PlayerSegment>(document);
      // Leaving out the player's own record keeps them from tying with themselves, which would
      // cost a rank.
      if (other.PlayerId != currentPlayerId) values.push_back(other.AdeCPM);
    } catch (const ValueError& failure) {
      Log::Error("The segment {} cannot be read: {}", document.Id, failure.what());
    }
  }
  co_return values;
}

}  // namespace Com::Orvan::Vode::Segment
