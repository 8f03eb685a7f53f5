// The requests about quests and the tutorial's progress, and their results.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "quests/domain/state/base_quest.h"

namespace Com::Orvan::Vode::Quest {

// Claims a quest whose targets are met.
struct QuestCompleteInbound : IVodeInbound {
  int QuestId = 0;
  // The bonus option chosen; below 1 for none.
  int SelectRewardId = 0;
};
struct QuestCompleteOutbound : Outbound<QuestCompleteOutbound> {
  int QuestId = 0;
  bool IsNewQuestUnlock = false;
  std::vector<Resource> Rewards;
  // Empty when the quest is not held.
  Shared<BaseQuest> Quest;
};

struct QuestConversationOpenInbound : IVodeInbound {
  int QuestId = 0;
};
struct QuestConversationOpenOutbound : Outbound<QuestConversationOpenOutbound> {
  int QuestId = 0;
};

struct QuestChangeOutbound : Outbound<QuestChangeOutbound> {
  // The strongest change of one pass.
  Vode::Quest::QuestUpdateType QuestUpdateType = QuestUpdateType::NOTHING;
};

}  // namespace Com::Orvan::Vode::Quest

namespace Com::Orvan::Vode::Tutorial {

struct TutorialStepSetInbound : IVodeInbound {
  int Step = 0;
};
struct TutorialStepSetOutbound : Outbound<TutorialStepSetOutbound> {};

}  // namespace Com::Orvan::Vode::Tutorial

namespace Com::Orvan::Vode::Cheat {

// Completes a quest at once, from the cheat window.
struct CheatCompleteQuestInBound : IVodeInbound {
  int QuestId = 0;
};

}  // namespace Com::Orvan::Vode::Cheat
