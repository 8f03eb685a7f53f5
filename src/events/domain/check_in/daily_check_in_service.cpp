/*
 * Pays a daily check-in claim. CheckInDaily refuses a day already claimed or one without a table
 * row, then moves the player's two counters, pays the day's reward and, if the count has reached a
 * milestone, its gift, and saves.
 */
#include "events/domain/check_in/daily_check_in_service.h"

#include "gamedata/tables/event_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"

namespace Com::Orvan::Vode::DailyCheckIn {
namespace {

// Steps through 1 to last: with last at 28, 0 gives 1, 27 gives 28 and 28 gives 1.
int Rotate(int value, int last) { return value < last ? value + 1 : value + 1 - last; }

}  // namespace

CheckInDailyClaimOutbound DailyCheckInService::CheckInDaily(const CheckInDailyClaimInbound& request) {
  CheckInDailyClaimOutbound result;
  PlayerDailyReward& daily = Player::DailyReward();
  if (!daily.IsCheckInCanClaim()) return result.WithCode(LogicCode::CHECK_IN_DAILY_ALREADY_CLAIMED);
  const int day = RotateClaimedDay(daily.CheckInClaimedDay);
  const auto* row = VodeLoader::GetCsv<Csv::DailyCheckInData>().data.Find(day);
  // Nothing has been changed up to here, so a refusal leaves the day unclaimed.
  if (!row) return result.WithCode(LogicCode::CHECK_IN_DAILY_DATA_NOT_FOUND);

  const int count = RotateNumberClaimedDay(daily.CheckInNumberClaimedDay);
  daily.CheckInClaimedDay = day;
  daily.CheckInLastClaimTime = TimeManager::Time();
  daily.CheckInNumberClaimedDay = count;

  auto& rewards = Singleton::Of<RewardService>();
  rewards.AddWithoutValidate(row->reward, EarnSource::DailyCheckInClaim, day);
  if (const auto* milestone = VodeLoader::GetCsv<Csv::DailyCheckInMilestoneData>().data.Find(count)) {
    rewards.AddWithoutValidate(milestone->rewards, EarnSource::DailyCheckInMileStoneClaim, day);
    result.MilestoneRewards = milestone->rewards;
    result.NumberClaimedDay = count;
  }
  // Comes after the counters and both payments, so that the snapshot holds the claim together with
  // what it paid.
  Singleton::Of<SnapshotService>().Save();

  result.Day = day;
  result.Reward = row->reward;
  result.OriginTickPosition = request.OriginTickPosition;
  return result;
}

int DailyCheckInService::RotateClaimedDay(int day) { return Rotate(day, DailyCheckInConstant::CYCLE_DURATION_BY_DAY); }

int DailyCheckInService::RotateNumberClaimedDay(int count) {
  return Rotate(count, VodeLoader::GetCsv<Csv::DailyCheckInMilestoneData>().highestDay);
}

}  // namespace Com::Orvan::Vode::DailyCheckIn
