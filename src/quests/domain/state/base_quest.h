// The player's copy of one row of the quest table: its state, and a counter for each target. Daily tasks use it too.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/tables/quest_tables.h"

namespace Com::Orvan::Vode::Quest {

enum class QuestState { LOCKED = -1, CONVERSATION_NOT_SEEN = 0, DOING = 1, DONE_NOT_CLAIM = 2, DONE = 3 };
enum class QuestDisplayState { HIDDEN = 0, SHOW_NOT_SEEN = 1, SHOW_DOING = 2 };
// In order of strength: the outcome of a pass over many quests is the greatest of theirs.
enum class QuestUpdateType { NOTHING = -1, QUEST_UNLOCKED = 0, QUEST_UPDATED = 1, QUEST_COMPLETED = 2 };

namespace QuestConstant {
inline constexpr int QUEST_MAP_INTERVAL = 100000000;
inline constexpr int QUEST_EVENT_MAP = 3;
inline constexpr auto SHOW = "show";
inline constexpr auto COMPLETE = "complete";
}  // namespace QuestConstant

class BaseQuest {
 public:
  BaseQuest();
  // Locked, with every counter at zero. The row must outlive the record's use, as those of the loaded tables do.
  explicit BaseQuest(const Csv::QuestData::Entry& row);

  void Describe(Fields& field);

  void ToState(QuestState state) { State = state; }
  void UnlockQuest(const Csv::QuestData::Entry& row);
  // A record that has been read from a save makes no progress until this has given it its row.
  void SyncWithCsv(const Csv::QuestData::Entry& row);

  // Only a quest in progress with its row moves its counters (Quest::InitProgress and CalculateProgress).
  bool CanProgress() const { return State == QuestState::DOING && _row; }
  // Null until the record has been given its row.
  const Csv::QuestData::Entry* Row() const { return _row; }

  int QuestId = 0;
  QuestState State = QuestState::LOCKED;
  // Only the quest list reads it.
  QuestDisplayState DisplayState = QuestDisplayState::HIDDEN;
  // When the record was made, until it is claimed.
  DateTime CompleteTime;
  // In the order of the row's targets. A claimed quest may have none.
  std::vector<int64_t> Progresses;

 private:
  const Csv::QuestData::Entry* _row = nullptr;
};

namespace QuestExtension {

constexpr bool IsQuestForEventMap(int questId) {
  return questId / QuestConstant::QUEST_MAP_INTERVAL == QuestConstant::QUEST_EVENT_MAP;
}
inline bool IsActiveQuest(const BaseQuest& quest) {
  return quest.State != QuestState::DONE && quest.State != QuestState::LOCKED;
}
bool IsHasConversation(int questId);

}  // namespace QuestExtension

}  // namespace Com::Orvan::Vode::Quest
