// The titles of quests.
#pragma once

#include <string>

#include "foundation/prelude.h"
#include "gamedata/tables/quest_tables.h"

namespace Game::Scripts::Quest::QuestUtil {

// The written title, else one composed from the targets; empty when the quest's type allows none.
std::string GetQuestName(const Csv::QuestData::Entry& questData);

}  // namespace Game::Scripts::Quest::QuestUtil
