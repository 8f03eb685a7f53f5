// Moves the player's quests forward: unlocking, progress, conversations and claims.
#pragma once

#include <set>
#include <string>

#include "quests/domain/messages.h"

namespace Com::Orvan::Vode::Quest {

struct GameplayResult;

class QuestUpdateService {
 public:
  // Both unlock what can be unlocked first. This one then credits the present state; the other, the result.
  void UpdateQuest();
  void UpdateQuest(const GameplayResult& result);

  QuestCompleteOutbound CompleteQuest(const QuestCompleteInbound& request);
  // Without its rewards.
  void CheatCompleteQuest(int questId);

  // Saves and announces the outcome of a pass, unless nothing changed.
  static void PublishChange(QuestUpdateType change);

 private:
  bool TryUnlockQuest();
  void TrackingQuest(int questId, const std::string& action);

  // The quests whose rewards are being granted, during which a listener may ask for them again.
  std::set<int> _claiming;
};

class QuestConversationService {
 public:
  QuestConversationOpenOutbound OpenConversation(const QuestConversationOpenInbound& request);
  void ChangeQuestDisplayState(int questId, QuestDisplayState state);
};

}  // namespace Com::Orvan::Vode::Quest
