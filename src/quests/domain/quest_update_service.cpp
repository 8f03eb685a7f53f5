/*
 * Moves quests through their states as results arrive, conversations are opened and rewards are
 * claimed. Each update first unlocks what it can, then recomputes the progress of all held quests,
 * and ends in PublishChange with the strongest change seen. CompleteQuest and OpenConversation
 * check the quest's state before they alter it, and save even when the update finds no change.
 */
#include "quests/domain/quest_update_service.h"

#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "quests/domain/gameplay_result.h"
#include "quests/domain/quest_unlock.h"
#include "quests/domain/quest_updater.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "services/domain/analytics/trackers.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::Quest {

// Used when no result is at hand: InitProgress sets progress from the quest itself, where the
// other overload applies the deeds of one result.
void QuestUpdateService::UpdateQuest() {
  auto change = TryUnlockQuest() ? QuestUpdateType::QUEST_UNLOCKED : QuestUpdateType::NOTHING;
  for (const auto& [id, quest] : Player::Quest().Quests) change = std::max(change, InitProgress(*quest));
  PublishChange(change);
}

void QuestUpdateService::UpdateQuest(const GameplayResult& result) {
  if (!result.IsSuccess()) return;
  auto change = TryUnlockQuest() ? QuestUpdateType::QUEST_UNLOCKED : QuestUpdateType::NOTHING;
  // Unlocking came first, so a quest that this result has just unlocked is offered the result too.
  // std::max relies on QuestUpdateType being ordered from weakest to strongest.
  for (const auto& [id, quest] : Player::Quest().Quests) change = std::max(change, CalculateProgress(*quest, result));
  PublishChange(change);
}

void QuestUpdateService::PublishChange(QuestUpdateType change) {
  if (change == QuestUpdateType::NOTHING) return;
  // The snapshot is taken before listeners hear of the change, and a pass without change costs no
  // save.
  Singleton::Of<SnapshotService>().Save();
  VodeMessenger::PublishOutbound(QuestChangeOutbound{.QuestUpdateType = change});
}

// One sweep is enough: an unlock finishes no quest and raises no level.
bool QuestUpdateService::TryUnlockQuest() {
  const PlayerQuestInventory& inventory = Player::Quest();
  const auto& table = VodeLoader::GetCsv<Csv::QuestData>();
  bool hasUnlocked = false;
  for (const auto& [id, quest] : inventory.Quests) {
    // Only LOCKED quests are touched, so a second sweep right after the first unlocks nothing and
    // answers false.
    if (quest->State != QuestState::LOCKED) continue;
    const auto* row = table.data.Find(id);
    // A quest that has left the table stays locked.
    if (!row || !IsQuestUnlock(inventory, id)) continue;
    quest->UnlockQuest(*row);
    Manager::FirebaseQuestTracker::LogQuest(id, row->questType, row->mapId, QuestConstant::SHOW);
    hasUnlocked = true;
  }
  return hasUnlocked;
}

QuestCompleteOutbound QuestUpdateService::CompleteQuest(const QuestCompleteInbound& request) {
  const int id = request.QuestId;
  const auto quest = Player::Quest().Quests.GetOrDefault(id);
  QuestCompleteOutbound result{.QuestId = id, .Quest = quest};
  if (!quest) return result.WithCode(LogicCode::QUEST_NOT_FOUND);
  // The quest stays in DONE_NOT_CLAIM while its rewards are being added, so the state alone would
  // let a second claim through in that time. _claiming refuses it.
  if (quest->State != QuestState::DONE_NOT_CLAIM || _claiming.contains(id)) {
    return result.WithCode(LogicCode::QUEST_STATE_INVALID);
  }
  const auto* fixedRewards = VodeLoader::GetCsv<Csv::QuestRewardData>().GetRewards(id);
  if (!fixedRewards) return result.WithCode(LogicCode::QUEST_REWARD_NOT_FOUND);
  // A choice is demanded only where the quest offers a bonus, and the refusal comes before
  // anything has been given.
  if (request.SelectRewardId < 1 && Csv::QuestRewardData::NumberOfBonusData(id) >= 1) {
    return result.WithCode(LogicCode::QUEST_BONUS_REWARD_NOT_SELECT);
  }

  // Copied, so that the bonus is appended to the result and not to the table. Two fixed rewards
  // and a bonus of one make three.
  result.Rewards = *fixedRewards;
  if (const auto bonus = Csv::QuestRewardData::GetSelectedRewardById(id, request.SelectRewardId)) {
    result.Rewards.insert(result.Rewards.end(), bonus->begin(), bonus->end());
  }
  _claiming.insert(id);
  Singleton::Of<RewardService>().AddWithoutValidate(result.Rewards, EarnSource::QuestCompleted, id);
  _claiming.erase(id);
  // QuestService later moves this time into the archive with the quest's id.
  quest->CompleteTime = TimeManager::Time();
  quest->ToState(QuestState::DONE);
  // Must run before UpdateQuest, which sweeps too: after it, nothing would be left to unlock and
  // the flag would always be false.
  result.IsNewQuestUnlock = TryUnlockQuest();
  UpdateQuest();
  TrackingQuest(id, QuestConstant::COMPLETE);
  // UpdateQuest saves only if it found a change, but the claim itself must be kept in any case.
  Singleton::Of<SnapshotService>().Save();
  return result;
}

void QuestUpdateService::TrackingQuest(int questId, const std::string& action) {
  const auto* row = VodeLoader::GetCsv<Csv::QuestData>().data.Find(questId);
  if (!row) return;
  Manager::FirebaseQuestTracker::LogQuest(questId, row->questType, row->mapId, action);
  Player::Tracking().MapTracking.SetTrackingMap(row->mapId, questId);
}

void QuestUpdateService::CheatCompleteQuest(int questId) {
  // Sets the state alone: no reward is given and no result is published. An unknown id is ignored.
  if (const auto quest = Player::Quest().Quests.GetOrDefault(questId)) quest->ToState(QuestState::DONE);
}

QuestConversationOpenOutbound QuestConversationService::OpenConversation(const QuestConversationOpenInbound& request) {
  QuestConversationOpenOutbound result{.QuestId = request.QuestId};
  const auto quest = Player::Quest().Quests.GetOrDefault(request.QuestId);
  if (!quest) return result.WithCode(LogicCode::QUEST_NOT_FOUND);
  if (quest->State != QuestState::CONVERSATION_NOT_SEEN) return result.WithCode(LogicCode::QUEST_STATE_INVALID);

  quest->ToState(QuestState::DOING);
  // Progress is recomputed now that the quest is in DOING, without waiting for the next result of
  // play.
  Singleton::Of<QuestUpdateService>().UpdateQuest();
  Singleton::Of<SnapshotService>().Save();
  return result;
}

// Changes only how the quest is displayed; its State and progress stay as they are.
void QuestConversationService::ChangeQuestDisplayState(int questId, QuestDisplayState state) {
  const auto quest = Player::Quest().Quests.GetOrDefault(questId);
  if (!quest) return;
  quest->DisplayState = state;
  Singleton::Of<SnapshotService>().Save();
}

}  // namespace Com::Orvan::Vode::Quest
