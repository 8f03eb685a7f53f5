// Answers the quest requests, offers the results of play to the quests and the daily tasks, and tells the features
// below what a completed quest unlocks and what a season does with its quests.
#pragma once

namespace Com::Orvan::Vode::Quest {

class QuestHandler {
 public:
  QuestHandler();
};

}  // namespace Com::Orvan::Vode::Quest
