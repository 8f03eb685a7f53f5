// The rules of the daily tasks: their renewal, and their progress, completion and milestones.
#pragma once

#include <functional>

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
  // How a quest's counters move is the quests' rule, which reads after the events: QuestHandler passes it in with each
  // result, and gives the tasks the one that credits what the player's present state fulfils, `InitProgress`.
  using Progress = std::function<Quest::QuestUpdateType(Quest::BaseQuest&)>;
  void UpdateQuest(const Progress& progress);
  void UpdateQuest() { UpdateQuest(InitProgress); }
  Progress InitProgress = [](Quest::BaseQuest&) { return Quest::QuestUpdateType::NOTHING; };

  // Pays the task, and replaces it while the day has room for another.
  DailyTaskCompleteOutbound CompleteDailyTask(const DailyTaskCompleteInbound& request);
  // The points are not spent.
  DailyTaskClaimMilestoneOutbound ClaimMilestone(const DailyTaskClaimMilestoneInbound& request);
};

}  // namespace Com::Orvan::Vode::DailyTask
