// Moves the counters of one quest. All quest types work alike: a target counts the deeds that match its requirements,
// and some types can also read their progress off the player's present state.
#pragma once

#include "quests/domain/state/base_quest.h"

namespace Com::Orvan::Vode::Quest {

struct GameplayResult;

// Both move nothing of a quest that cannot progress. The first credits what the player's present state already fulfils.
QuestUpdateType InitProgress(BaseQuest& quest);
QuestUpdateType CalculateProgress(BaseQuest& quest, const GameplayResult& result);

class QuestUpdater {
 public:
  // The quest has at least as many counters as the row has targets.
  QuestUpdater(BaseQuest& quest, const Csv::QuestData::Entry& data) : _quest(quest), _data(data) {}

  QuestUpdateType InitProgress();
  QuestUpdateType UpdateProgress(const GameplayResult& result);

 private:
  // A counter never falls and never passes its target.
  QuestUpdateType UpdateProgress(size_t targetIndex, int64_t newProgress);
  QuestUpdateType CompleteIfMet(QuestUpdateType otherwise);
  bool IsTargetMet() const;

  BaseQuest& _quest;
  const Csv::QuestData::Entry& _data;
};

}  // namespace Com::Orvan::Vode::Quest
