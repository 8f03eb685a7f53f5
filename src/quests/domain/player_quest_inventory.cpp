/*
 * Saves the archive of finished quests along with the base component's fields.
 */
#include "quests/domain/player_quest_inventory.h"

#include "foundation/json/fields.h"

namespace Com::Orvan::Vode::Quest {

void PlayerQuestInventory::Describe(Fields& field) {
  BasePlayerComponent::Describe(field);
  field(DeletedQuests, "deleted_quest", "1");
}

// Ids below 1 stand for no quest and count as done.
bool PlayerQuestInventory::IsQuestDone(int questId) const { return questId < 1 || DeletedQuests.contains(questId); }

}  // namespace Com::Orvan::Vode::Quest
