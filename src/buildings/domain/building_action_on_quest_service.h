// What the story does to a building when a quest completes: move it, remove it, or finish its first job.
#pragma once

#include "buildings/domain/messages.h"

namespace Com::Orvan::Vode::Building {

class BuildingActionOnQuestService {
 public:
  BuildingMoveOnQuestOutbound Move(const BuildingMoveOnQuestInbound& request);
  BuildingDestroyOnQuestOutbound Destroy(const BuildingDestroyOnQuestInbound& request);
  CompleteCraftingItemOnQuestOutbound CompleteCraftingItem(const CompleteCraftingItemOnQuestInbound& request);
};

}  // namespace Com::Orvan::Vode::Building
