/*
 * Keeps the daily tasks in one record of the player's state, reached through Today().
 * DailyTaskService renews that record for a new day or season and fills it through
 * DailyTaskGenerator. DailyTaskUpdateService moves the progress of the open tasks, pays completed
 * ones and pays milestones. Draws, progress and payments each end in a save.
 */
#include "events/domain/daily_tasks/daily_task_service.h"

#include "events/domain/daily_tasks/daily_task_generator.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode::DailyTask {
namespace {

PlayerDailyTask& Today() { return Player::DailyReward().PlayerDailyTask; }
void Save() { Singleton::Of<SnapshotService>().Save(); }

// Runs the update on each open task, then saves and publishes once, however many tasks moved; if
// none did, it does neither.
template <class Update>
void UpdateOpenTasks(Update update) {
  bool hasMoved = false;
  // The loop walks a copy of the list, so it holds even if an update changes the list. The copy
  // shares the task objects, so progress reaches the real ones.
  for (const auto& task : std::vector(Today().Quests)) {
    hasMoved |= update(task->Quest) != Quest::QuestUpdateType::NOTHING;
  }
  if (!hasMoved) return;
  Save();
  VodeMessenger::PublishOutbound(DailyTaskChangeOutbound{});
}

}  // namespace

void DailyTaskService::InitQuest() { Today().Initialize(); }

bool DailyTaskService::IsNewDay() const {
  return PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::EVENT_PLAY) && Today().IsNewDay();
}

void DailyTaskService::OnNewDay() {
  // Before the test: joining a new season starts its first day.
  const auto event = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
  if (!Today().IsNewDay()) return;
  Today().Clear();
  if (!event) return;
  // Set before the draw, so that the save in GenerateDailyTask includes the new reset time.
  Today().ConfigResetTime(*event);
  GenerateDailyTask(DailyTaskConstant::NUMBER_DAILY_TASK_PER_DAY);
}

void DailyTaskService::ResetDailyTask(const Event::EventTime& eventTime) {
  Today().Reset(eventTime);
  // Milestones are measured in these points, so they too start again with the season.
  Player::Money().SetMoney(MoneyType::DAILY_TASK_POINT, 0);
  GenerateDailyTask(DailyTaskConstant::NUMBER_DAILY_TASK_PER_DAY);
}

void DailyTaskService::GenerateDailyTask(int numberTaskToGen) {
  DailyTaskGenerator::Generate(Today(), numberTaskToGen);
  Save();
}

void DailyTaskUpdateService::UpdateQuest(const Progress& progress) { UpdateOpenTasks(progress); }

DailyTaskCompleteOutbound DailyTaskUpdateService::CompleteDailyTask(const DailyTaskCompleteInbound& request) {
  DailyTaskCompleteOutbound result;
  result.QuestId = request.QuestId;
  // A season that is due resets the tasks now, rather than in the middle of the payment or the draw.
  Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
  // Credits what the player's present state already fulfils, so that such a task can pass the
  // state check below.
  UpdateQuest();
  const auto task = Today().GetQuest(request.QuestId);
  if (!task) return result.WithCode(LogicCode::QUEST_NOT_FOUND);
  if (task->Quest.State != Quest::QuestState::DONE_NOT_CLAIM) return result.WithCode(LogicCode::QUEST_STATE_INVALID);
  if (!task->Rewards) return result.WithCode(LogicCode::QUEST_REWARD_NOT_FOUND);

  // Recorded before the draw further down, so that the replacement cannot be the same quest and
  // the tier's count still includes it.
  Today().CompletedTasks.push_back({request.QuestId, task->Tier});
  Today().DeleteQuest(request.QuestId);
  result.Rewards = ResourceUtils::ConvertFirestoreResourceToResource(*task->Rewards);
  Singleton::Of<RewardService>().AddWithoutValidate(result.Rewards, EarnSource::DailyTaskQuest, request.QuestId);
  if (Today().IsCanGenerateNewQuest()) Singleton::Of<DailyTaskService>().GenerateDailyTask(1);
  // GenerateDailyTask saves too, but it runs only if there is room for a new task; this save
  // covers the payment either way.
  Save();
  return result;
}

DailyTaskClaimMilestoneOutbound DailyTaskUpdateService::ClaimMilestone(const DailyTaskClaimMilestoneInbound& request) {
  DailyTaskClaimMilestoneOutbound result;
  const int milestone = result.Milestone = request.Milestone;
  // The milestone's number is both the points it needs and its key in the table: milestone 40
  // needs 40 points and reads row 40.
  if (Player::Money().GetMoney(MoneyType::DAILY_TASK_POINT) < milestone) {
    return result.WithCode(LogicCode::DAILY_TASK_MILESTONE_NOT_REACH);
  }
  if (Today().IsClaimedMilestone(milestone)) return result.WithCode(LogicCode::DAILY_TASK_MILESTONE_CLAIMED);
  const auto* row = VodeLoader::GetCsv<Csv::DailyTaskQuestMilestoneReward>().data.Find(milestone);
  if (!row) return result.WithCode(LogicCode::DAILY_TASK_MILESTONE_NOT_FOUND);

  Today().ClaimMilestone(milestone);
  Singleton::Of<RewardService>().AddWithoutValidate(row->rewards, EarnSource::DailyTaskMilestone, milestone);
  Save();
  result.Rewards = row->rewards;
  return result;
}

}  // namespace Com::Orvan::Vode::DailyTask
