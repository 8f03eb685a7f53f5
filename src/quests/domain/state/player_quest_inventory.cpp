/*
 * Saves the player's quests and tells whether one has been claimed, from the live records first
 * and then from the archive.
 */
#include "quests/domain/state/player_quest_inventory.h"

#include "foundation/json/fields.h"

namespace Com::Orvan::Vode::Quest {

namespace QuestTag {
constexpr auto QUEST = "quest";
constexpr auto DELETED_QUEST = "deleted_quest";
}  // namespace QuestTag

namespace {

// The second stands in for the first with players who were never given the first.
constexpr int OLD_QUEST_UNLOCK_MAP = 100108200;
constexpr int OPT1_QUEST_UNLOCK_MAP = 100201201;

}  // namespace

void PlayerQuestInventory::Describe(Fields& field) {
  BasePlayerComponent::Describe(field);
  if (field.GetForm() == Form::Cloud) {
    field.RequiredKeyed(Quests, QuestTag::QUEST, Fields::None,
                        [](const Shared<BaseQuest>& quest) { return quest->QuestId; });
  } else {
    field.Required(Quests, Fields::None, "0");
  }
  field(DeletedQuests, QuestTag::DELETED_QUEST, "1");
}

bool PlayerQuestInventory::IsQuestDone(int questId) const {
  // Id 0 stands for no quest, so a condition on it is met.
  if (questId == 0) return true;
  // A live record settles the answer, even if the archive also holds the id.
  if (const auto quest = Quests.GetOrDefault(questId)) return quest->State == QuestState::DONE;
  if (DeletedQuests.contains(questId)) return true;
  // The second call asks about a different id, so it can't recurse any further.
  return questId == OLD_QUEST_UNLOCK_MAP && IsQuestDone(OPT1_QUEST_UNLOCK_MAP);
}

}  // namespace Com::Orvan::Vode::Quest
