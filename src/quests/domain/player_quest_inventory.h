// The player's quest component.
#pragma once

#include "player/domain/base_player_component.h"

namespace Com::Orvan::Vode::Quest {

class PlayerQuestInventory : public BasePlayerComponent {
 public:
  bool IsQuestDone(int questId) const;
};

}  // namespace Com::Orvan::Vode::Quest
