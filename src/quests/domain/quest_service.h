// Keeps the player's quests in line with the quest table, one island at a time.
#pragma once

#include "quests/domain/state/base_quest.h"

namespace Com::Orvan::Vode::Quest {

class QuestService {
 public:
  // Until this has run for an island, its saved quests make no progress.
  void InitQuest(int mapId);

 private:
  void DeleteCompletedQuest();
  QuestUpdateType AddQuestIfAddedInCsv(int mapId);
  void RemoveQuestIfRemovedInCsv();
};

class QuestEventService {
 public:
  // For each island of the open event, which the player thereby joins.
  void InitQuestForEvent();
  // They are not archived, so a later season plays them afresh.
  void RemoveEventQuest();
};

}  // namespace Com::Orvan::Vode::Quest
