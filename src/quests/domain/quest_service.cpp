/*
 * Reconciles the player's held quests with the quest table. InitQuest archives what is finished,
 * adds or refreshes the quests of one island, drops those without a row, and publishes the
 * strongest change. The event service runs the same steps for each island of the open event and
 * later clears their quests without archiving them.
 */
#include "quests/domain/quest_service.h"

#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/domain/state/player.h"
#include "quests/domain/quest_unlock.h"
#include "quests/domain/quest_update_service.h"
#include "quests/domain/quest_updater.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "world/domain/map_utils.h"

namespace Com::Orvan::Vode::Quest {

namespace {

const Csv::QuestData::Entry* RowOf(int questId) { return VodeLoader::GetCsv<Csv::QuestData>().data.Find(questId); }

// False for a quest without a row, so a finished quest that has left the table is archived like a
// story quest.
bool IsOnEventIsland(int questId) {
  const auto* row = RowOf(questId);
  return row && Map::MapUtils::GetMapType(row->mapId) == Map::MapType::EVENT_MAP;
}

// A voyage to any story island can be asked for on every island.
bool IsPlayedOn(int mapId, const Csv::QuestData::Entry& row) {
  // A MAP_OPEN quest for story island 3 is thus also added while island 1 is set up, where its own
  // mapId would not match.
  return row.mapId == mapId ||
         (row.questType == QuestType::MAP_OPEN && Map::MapUtils::GetMapType(row.mapId) == Map::MapType::STORY_MAP);
}

// The test is a plain function pointer, so it cannot capture and must decide from the id alone.
void RemoveQuests(bool (*isUnwanted)(int questId)) {
  auto& quests = Player::Quest().Quests;
  for (const int id : quests.Keys()) {
    if (isUnwanted(id)) quests.erase(id);
  }
}

}  // namespace

void QuestService::InitQuest(int mapId) {
  // Archiving comes first, so that the next step finds the finished ids in DeletedQuests and does
  // not add those quests again.
  DeleteCompletedQuest();
  const QuestUpdateType change = AddQuestIfAddedInCsv(mapId);
  RemoveQuestIfRemovedInCsv();
  QuestUpdateService::PublishChange(change);
}

void QuestService::DeleteCompletedQuest() {
  PlayerQuestInventory& inventory = Player::Quest();
  for (const auto& quest : inventory.Quests.Values()) {
    // Finished event quests stay in Quests. Archived, they would be refused in a later season;
    // merely erased, the next step would add them again at once.
    if (quest->State != QuestState::DONE || IsOnEventIsland(quest->QuestId)) continue;
    inventory.DeletedQuests.emplace(quest->QuestId, quest->CompleteTime);
    inventory.Quests.erase(quest->QuestId);
  }
}

QuestUpdateType QuestService::AddQuestIfAddedInCsv(int mapId) {
  PlayerQuestInventory& inventory = Player::Quest();
  auto change = QuestUpdateType::NOTHING;
  for (const auto& [id, row] : VodeLoader::GetCsv<Csv::QuestData>().data) {
    if (inventory.DeletedQuests.contains(id) || !IsPlayedOn(mapId, row)) continue;
    auto quest = inventory.Quests.GetOrDefault(id);
    if (quest) {
      // A held quest keeps its object and takes over the row as it now stands.
      quest->SyncWithCsv(row);
    } else {
      quest = MakeShared<BaseQuest>(row);
      inventory.Quests.emplace(id, quest);
      if (IsQuestUnlock(inventory, id)) quest->UnlockQuest(row);
    }
    change = std::max(change, InitProgress(*quest));
  }
  return change;
}

void QuestService::RemoveQuestIfRemovedInCsv() {
  // Covers the quests of all islands, not just the one being set up.
  RemoveQuests([](int questId) { return !RowOf(questId); });
}

void QuestEventService::InitQuestForEvent() {
  const auto event = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
  // With no open event, or one without a config, nothing is changed.
  const auto* config = event ? VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(event->Type) : nullptr;
  if (!config) return;
  for (const int mapId : config->mapList) Singleton::Of<QuestService>().InitQuest(mapId);
}

void QuestEventService::RemoveEventQuest() { RemoveQuests(IsOnEventIsland); }

}  // namespace Com::Orvan::Vode::Quest
