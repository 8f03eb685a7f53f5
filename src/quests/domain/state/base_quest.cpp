/*
 * Creates, saves and restores a quest record. The pointer to its row isn't saved, so a record that
 * was read back needs SyncWithCsv before it can progress.
 */
#include "quests/domain/state/base_quest.h"

#include "foundation/json/fields.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::Quest {

namespace QuestTag {
constexpr auto QUEST_ID = "id";
constexpr auto QUEST_STATE = "state";
constexpr auto QUEST_DISPLAY_STATE = "display_state";
constexpr auto QUEST_COMPLETE_TIME = "complete_time";
constexpr auto QUEST_PROGRESS = "progress";
}  // namespace QuestTag

BaseQuest::BaseQuest() : CompleteTime(TimeManager::Time()) {}

BaseQuest::BaseQuest(const Csv::QuestData::Entry& row)
    : QuestId(row.questId), CompleteTime(TimeManager::Time()), Progresses(row.targets.size()), _row(&row) {}

void BaseQuest::Describe(Fields& field) {
  field(QuestId, QuestTag::QUEST_ID, "0");
  field(State, QuestTag::QUEST_STATE, "1");
  field(DisplayState, QuestTag::QUEST_DISPLAY_STATE, "2");
  field(CompleteTime, QuestTag::QUEST_COMPLETE_TIME, "3");
  // State has to be read before this test. A claimed quest read from the cloud form ends up
  // without counters.
  if (field.IsReading() && field.GetForm() == Form::Cloud && State == QuestState::DONE) return;
  field(Progresses, QuestTag::QUEST_PROGRESS, "4");
}

void BaseQuest::UnlockQuest(const Csv::QuestData::Entry& row) {
  State = row.conversationUnlock ? QuestState::CONVERSATION_NOT_SEEN : QuestState::DOING;
}

void BaseQuest::SyncWithCsv(const Csv::QuestData::Entry& row) {
  // Finished quests keep their counters as they are and get no row here.
  if (State == QuestState::DONE_NOT_CLAIM || State == QuestState::DONE) return;
  if (State == QuestState::CONVERSATION_NOT_SEEN && !row.conversationUnlock) State = QuestState::DOING;
  _row = &row;
  // Counters are only added, never dropped: a record with 2 counters and a row of 3 targets gains
  // one at zero.
  if (Progresses.size() < row.targets.size()) Progresses.resize(row.targets.size());
}

// A row without dialogs counts as no conversation.
bool QuestExtension::IsHasConversation(int questId) {
  const auto* row = VodeLoader::GetCsv<Csv::ConversationData>().data.Find(questId);
  return row && !row->dialogs.empty();
}

}  // namespace Com::Orvan::Vode::Quest
