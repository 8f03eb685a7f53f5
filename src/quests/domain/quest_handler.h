// Answers the quest requests, and offers the results of play to the quests and the daily tasks.
#pragma once

namespace Com::Orvan::Vode::Quest {

class QuestHandler {
 public:
  QuestHandler();
};

}  // namespace Com::Orvan::Vode::Quest
