// The player's quest component.
#pragma once

#include "kernel/base/base_player_component.h"
#include "quests/domain/state/base_quest.h"

namespace Com::Orvan::Vode::Quest {

class PlayerQuestInventory : public BasePlayerComponent {
 public:
  void Describe(Fields& field);

  // Claimed, not merely finished.
  bool IsQuestDone(int questId) const;
  // Whether one may start is Quest::IsQuestUnlock (quests/domain/quest_unlock.h).

  OrderedMap<int, Shared<BaseQuest>> Quests;
  // Finished quests that have been archived, with the time at which each was completed.
  OrderedMap<int, DateTime> DeletedQuests;
};

}  // namespace Com::Orvan::Vode::Quest
