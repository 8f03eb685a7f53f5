// Whether a quest may start: the quest that it follows is done, and the player has its level.
#pragma once

#include "quests/domain/state/player_quest_inventory.h"

namespace Com::Orvan::Vode::Quest {

// A quest without a QuestUnlockData row may always start.
bool IsQuestUnlock(const PlayerQuestInventory& inventory, int questId);

}  // namespace Com::Orvan::Vode::Quest
