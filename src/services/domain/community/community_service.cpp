/*
 * Grants the community reward once per player: CommunityJoin checks the claimed flag, adds the
 * rewards, then sets the flag and saves.
 */
#include "services/domain/community/community_service.h"

#include "gamedata/tables/player_tables.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::Community {

std::vector<Resource> CommunityService::GetRewards() {
  const auto& rows = VodeLoader::GetCsv<Csv::SocialRewardData>().data;
  // The first row alone counts; an empty table gives an empty list.
  return rows.empty() ? std::vector<Resource>() : rows.front().second.rewards;
}

CommunityJoinOutbound CommunityService::CommunityJoin(const CommunityJoinInbound&) {
  if (Player::Tracking().IsCommunityRewardClaimed) {
    return Refuse<CommunityJoinOutbound>(LogicCode::COMMUNITY_REWARD_CLAIMED);
  }
  const std::vector<Resource> rewards = GetRewards();
  // A code other than 0 refuses the request before the flag is set, so the player can try again.
  if (const int code = Singleton::Of<RewardService>().Add(rewards, EarnSource::CommunityReward, std::string())) {
    return Refuse<CommunityJoinOutbound>(code);
  }

  Player::Tracking().IsCommunityRewardClaimed = true;
  Singleton::Of<SnapshotService>().Save();
  return {.Rewards = rewards};
}

}  // namespace Com::Orvan::Vode::Community
