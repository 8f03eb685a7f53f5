// The requests about the daily check-in, the daily tasks and the event ranking, and their results.
#pragma once

#include <optional>
#include <vector>

#include "events/domain/state/ranking_records.h"
#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::DailyCheckIn {

struct CheckInDailyClaimInbound : IVodeInbound {
  // Where the claim's animation starts.
  Vec3 OriginTickPosition{};
};
struct CheckInDailyClaimOutbound : Outbound<CheckInDailyClaimOutbound> {
  // The day of the cycle.
  int Day = 0;
  // The count of claims; 0 unless it reached a milestone.
  int NumberClaimedDay = 0;
  Resource Reward;
  std::optional<std::vector<Resource>> MilestoneRewards;
  Vec3 OriginTickPosition{};
};

}  // namespace Com::Orvan::Vode::DailyCheckIn

namespace Com::Orvan::Vode::DailyTask {

struct DailyTaskCompleteInbound : IVodeInbound {
  int QuestId = 0;
};
struct DailyTaskCompleteOutbound : Outbound<DailyTaskCompleteOutbound> {
  // Also set on a refusal.
  int QuestId = 0;
  std::vector<Resource> Rewards;
};

// The progress of an open task has moved.
struct DailyTaskChangeOutbound : Outbound<DailyTaskChangeOutbound> {};

struct DailyTaskClaimMilestoneInbound : IVodeInbound {
  // In daily-task points.
  int Milestone = 0;
};
struct DailyTaskClaimMilestoneOutbound : Outbound<DailyTaskClaimMilestoneOutbound> {
  // Also set on a refusal.
  int Milestone = 0;
  std::vector<Resource> Rewards;
};

}  // namespace Com::Orvan::Vode::DailyTask

// A ranking request whose cloud read fails is not answered.
namespace Com::Orvan::Vode::Ranking {

struct RankingGetInbound : IVodeInbound {
  int EventType = 0;
  int64_t EventSeason = 0;
};
struct RankingGetOutbound : Outbound<RankingGetOutbound> {
  // The leader first.
  std::vector<ServerRankingEntry> RankingEntries;
};

// Asks for the reward of the last season that the player was ranked in.
struct RankingRewardGetInbound : IVodeInbound {};
struct RankingRewardGetOutbound : Outbound<RankingRewardGetOutbound> {
  // From 1; 0 until the board has been read.
  int Position = 0;
  std::vector<Resource> Rewards;
};

}  // namespace Com::Orvan::Vode::Ranking
