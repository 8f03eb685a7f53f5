// The player's tasks of the current task day. Those days run from the open event's start, not from midnight.
#pragma once

#include <optional>
#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "quests/domain/state/base_quest.h"

namespace Com::Orvan::Vode::Event {
struct EventTime;
}

namespace Com::Orvan::Vode::DailyTask {

namespace DailyTaskConstant {
inline constexpr int MAX_TASK_PER_DAY = 8;
inline constexpr int NUMBER_DAILY_TASK_PER_DAY = 4;
inline constexpr int DEFAULT_TASK_PER_TIER = 2;
}  // namespace DailyTaskConstant

namespace DailyTaskTier {
inline constexpr int NO_TIER = -1;
inline constexpr int TIER_1 = 1;
inline constexpr int TIER_2 = 2;
inline constexpr int TIER_3 = 3;
inline constexpr int TIER_4 = 4;
inline constexpr int DEFAULT_TIER = TIER_2;
}  // namespace DailyTaskTier

struct DailyTaskQuest {
  void Describe(Fields& field);

  Vode::Quest::BaseQuest Quest;
  int Tier = DailyTaskTier::DEFAULT_TIER;
  // Fixed when the task is made. None if its tier had no reward row, and then it cannot be completed.
  std::optional<std::vector<ResourceInFirestore>> Rewards{std::in_place};
};

struct DailyTaskCompleted {
  void Describe(Fields& field);

  int QuestId = 0;
  int Tier = 0;
};

struct PlayerDailyTask {
  PlayerDailyTask();
  void Describe(Fields& field);

  // Gives the tasks read from a save their rows, without which they make no progress.
  void Initialize();
  void Clear();
  void Reset(const Event::EventTime& eventTime);
  void ConfigResetTime(const Event::EventTime& eventTime);
  bool IsNewDay() const;

  bool IsCanGenerateNewQuest() const;
  Shared<DailyTaskQuest> GetQuest(int questId) const;
  // The task that has just replaced a completed one; empty if none did.
  Shared<DailyTaskQuest> GetNewestQuest() const;
  void DeleteQuest(int questId);

  // Claims last a day, but the points last the season.
  bool IsClaimedMilestone(int milestone) const { return MilestoneClaims.GetOrDefault(milestone); }
  bool IsCanClaimMilestone(int milestone) const;
  void ClaimMilestone(int milestone) { MilestoneClaims.Replace(milestone, true); }

  // The open ones, oldest first.
  std::vector<Shared<DailyTaskQuest>> Quests;
  std::vector<DailyTaskCompleted> CompletedTasks;
  OrderedMap<int, bool> MilestoneClaims;
  // The last instant of the task day.
  DateTime ResetTime;
};

}  // namespace Com::Orvan::Vode::DailyTask
