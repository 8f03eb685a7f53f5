/*
 * Decides from the unlock table whether a quest may start, for new quests and for locked ones
 * alike.
 */
#include "quests/domain/quest_unlock.h"

#include "gamedata/tables/quest_tables.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode::Quest {

bool IsQuestUnlock(const PlayerQuestInventory& inventory, int questId) {
  const auto* row = VodeLoader::GetCsv<Csv::QuestUnlockData>().data.Find(questId);
  if (!row) return true;
  // A required quest id below 1 means that only the level counts.
  if (row->questIdUnlockRequirement >= 1 && !inventory.IsQuestDone(row->questIdUnlockRequirement)) return false;
  return PlayerRequirementUtils::IsLevelEnough(row->levelRequirement.levelNumber);
}

}  // namespace Com::Orvan::Vode::Quest
