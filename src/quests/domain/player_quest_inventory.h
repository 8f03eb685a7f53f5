// The player's quest component.
#pragma once

#include "player/domain/base_player_component.h"

namespace Com::Orvan::Vode::Quest {

class PlayerQuestInventory : public BasePlayerComponent {
 public:
  void Describe(Fields& field);

  bool IsQuestDone(int questId) const;

  // Finished quests that have been archived, with the time at which each was completed.
  OrderedMap<int, DateTime> DeletedQuests;
};

}  // namespace Com::Orvan::Vode::Quest
