// Draws daily tasks: first a tier for each, then a quest of that tier that the player can do and has not had today.
#pragma once

#include "events/domain/state/player_daily_task.h"

namespace Com::Orvan::Vode::DailyTask {

namespace DailyTaskGenerator {

// Appends to the open tasks, grouped by tier. A draw from a tier with no quest left is skipped.
void Generate(PlayerDailyTask& day, int numberTaskToGen);
// Under way, and with its tier's rewards.
Shared<DailyTaskQuest> CreateDailyTaskQuest(int tier, const Csv::QuestData::Entry& questData);

}  // namespace DailyTaskGenerator

namespace DailyTaskUtils {

bool IsQuestCanGen(const Csv::QuestData::Entry& questData);
bool IsAvailableItem(int itemType);
// It must stand at home, or on an island of the open event that the player has visited.
bool IsAvailableObstacle(int obstacleId);

}  // namespace DailyTaskUtils

}  // namespace Com::Orvan::Vode::DailyTask
