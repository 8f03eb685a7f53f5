/*
 * Keeps the open tasks, the completed ones and the milestone claims of one task day. Reset empties
 * all three and works out from the event when the new day ends; IsNewDay then reports that this
 * end has passed.
 */
#include "events/domain/state/player_daily_task.h"

#include "events/domain/state/event_time.h"
#include "foundation/json/fields.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Com::Orvan::Vode::DailyTask {

using std::chrono::days;

void DailyTaskQuest::Describe(Fields& field) {
  field(Quest, "quest", "0");
  field(Tier, "tier", "1");
  field(Rewards, "quest_rewards", "2");
}

void DailyTaskCompleted::Describe(Fields& field) {
  field(QuestId, "quest_id", "0");
  field(Tier, "tier", "1");
}

// A day in the past, so a fresh record is already due for a reset.
PlayerDailyTask::PlayerDailyTask() : ResetTime(TimeManager::Time() - days(1)) {}

void PlayerDailyTask::Describe(Fields& field) {
  field(Quests, "quest", "0");
  field(CompletedTasks, "task_completed", "1");
  field(MilestoneClaims, "milestone_claimed", "2");
  field(ResetTime, "reset_time", "3");
}

void PlayerDailyTask::Initialize() {
  const auto& table = VodeLoader::GetCsv<Csv::DailyTaskQuestData>();
  for (const auto& task : Quests) {
    if (const auto* row = table.GetQuestEntry(task->Tier, task->Quest.QuestId)) task->Quest.SyncWithCsv(*row);
  }
}

void PlayerDailyTask::Clear() {
  Quests.clear();
  CompletedTasks.clear();
  MilestoneClaims.clear();
}

void PlayerDailyTask::Reset(const Event::EventTime& eventTime) {
  Clear();
  ConfigResetTime(eventTime);
}

void PlayerDailyTask::ConfigResetTime(const Event::EventTime& eventTime) {
  // Counts the days begun since the start. If the event began Monday 10:00 and it is Tuesday
  // 15:00, 29 hours round up to 2 days, and the day ends Wednesday 10:00. At the very start the
  // ceiling is 0, and the minimum of 1 keeps the day from ending at once.
  const days elapsed = std::max(std::chrono::ceil<days>(TimeManager::Time() - eventTime.StartTime), days(1));
  // The last day is cut short at the event's end.
  ResetTime = std::min<DateTime>(eventTime.StartTime + elapsed, eventTime.EndTime);
}

bool PlayerDailyTask::IsNewDay() const { return ResetTime < TimeManager::Time(); }

bool PlayerDailyTask::IsCanGenerateNewQuest() const {
  // Completed tasks use up the limit too: with 4 open, no more are made once 4 are completed.
  return Quests.size() + CompletedTasks.size() < DailyTaskConstant::MAX_TASK_PER_DAY;
}

Shared<DailyTaskQuest> PlayerDailyTask::GetQuest(int questId) const {
  for (const auto& task : Quests) {
    if (task->Quest.QuestId == questId) return task;
  }
  return {};
}

Shared<DailyTaskQuest> PlayerDailyTask::GetNewestQuest() const {
  // Completing one of 4 tasks leaves 3, so index 3 exists only once a new one has been added.
  constexpr size_t LastSlot = DailyTaskConstant::NUMBER_DAILY_TASK_PER_DAY - 1;
  return Quests.size() > LastSlot ? Quests[LastSlot] : Shared<DailyTaskQuest>();
}

// For an unknown id GetQuest returns an empty pointer, which matches no task, and nothing is
// erased.
void PlayerDailyTask::DeleteQuest(int questId) { std::erase(Quests, GetQuest(questId)); }

bool PlayerDailyTask::IsCanClaimMilestone(int milestone) const {
  const bool* isClaimed = MilestoneClaims.Find(milestone);
  // A claim stored as true bars a second one; with no entry, a balance of exactly the milestone is
  // enough.
  return isClaimed ? !*isClaimed : Player::Money().GetMoney(MoneyType::DAILY_TASK_POINT) >= milestone;
}

}  // namespace Com::Orvan::Vode::DailyTask
