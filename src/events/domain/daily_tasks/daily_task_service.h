// The rules of the daily tasks: their renewal, and their progress, completion and milestones.
#pragma once

#include "events/domain/messages.h"
#include "events/domain/state/player_daily_task.h"

namespace Com::Orvan::Vode::DailyTask {

class DailyTaskService {
 public:
  void InitQuest();
  // Never while events are locked.
  bool IsNewDay() const;
  // Drops the day's tasks and claims, and draws new tasks if an event is open.
  void OnNewDay();
  // For a new season, which also takes the points away.
  void ResetDailyTask(const Event::EventTime& eventTime);
  void GenerateDailyTask(int numberTaskToGen);
};

class DailyTaskUpdateService {
 public:
  void UpdateQuest(const Quest::GameplayResult& result);
  // Credits what the player's present state fulfils.
  void UpdateQuest();
  // Pays the task, and replaces it while the day has room for another.
  DailyTaskCompleteOutbound CompleteDailyTask(const DailyTaskCompleteInbound& request);
  // The points are not spent.
  DailyTaskClaimMilestoneOutbound ClaimMilestone(const DailyTaskClaimMilestoneInbound& request);
};

}  // namespace Com::Orvan::Vode::DailyTask
