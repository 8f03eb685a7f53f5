/*
 * Checks quests, their rewards and conversations, characters, profile pictures and daily tasks
 * against the tables, texts and pictures they refer to. CheckStory walks the tables through the
 * report, which adds the common requirement and reward checks to each row. Story quests and daily
 * tasks share CheckQuest, which hands each target to CheckTarget. Daily tasks are also counted per
 * tier, so that a new player has enough of them to draw from.
 */
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "report.h"

namespace Hearth::Pack {

namespace {

// Quest ids below this take their name from "quest_name", and from this id on from
// "quest_name_event": 199999999 is still a story quest, 200000000 is not.
constexpr int StoryQuestsEnd = 200000000;
// Profile ids below this are avatars, the others frames: 1999 needs the picture avatar_1999, and
// 2000 needs frame_2000.
constexpr int FirstFrame = 2000;
constexpr int DailyTaskTiers = 4;
constexpr int DailyTasksOfATier = 2;

// What a target's requirements mean depends on the quest type: the first can be an island, a
// building, an item or a kind of resource. A new quest type that refers to a table needs its own
// case here, or its id goes unchecked.
void CheckTarget(const Subject& subject, int questType, const QuestData::EntryTarget& target) {
  const int id = target.requirement1;
  const bool namesCell = target.TryGetRequirement(2) && target.TryGetRequirement(3);
  switch (questType) {
    case QuestType::MAP_OPEN: subject.NamesIsland(id); break;
    case QuestType::RESOURCE_EARN:
    case QuestType::RESOURCE_OWN:
    case QuestType::RESOURCE_SPEND:
      // Here the first requirement is the kind of resource, and the second is an item id only if
      // that kind is ITEM.
      if (id == ResourceType::ITEM) subject.Names<ItemData>(target.requirement2);
      break;
    case QuestType::OBSTACLE_EXPLOIT: subject.Names<ObstacleMaterialData>(id); break;
    case QuestType::BUILDING_CONSTRUCT: subject.Names<BuildingData>(id); break;
    case QuestType::DECORATION_COLLECT:
      subject.Names<BuildingData>(id);
      subject.Require(namesCell, "a decoration quest names a cell");
      break;
    case QuestType::BUILDING_START_UPGRADE:
      subject.Names<BuildingData>(id);
      // Only a target with both requirements 2 and 3 counts as naming a cell, so one of them alone
      // passes here but fails for a decoration.
      subject.Require(!namesCell, "a start-upgrade quest names no cell");
      break;
    case QuestType::PLANT_START:
    case QuestType::PLANT_CLAIM: subject.Names<PlantData>(id); break;
    case QuestType::FOOD_COOK: subject.Names<FoodData>(id); break;
    case QuestType::CRAFT_START: subject.Names<ItemData>(id); break;
    case QuestType::CHARACTER_UNLOCK: subject.Names<CharacterData>(id); break;
    // Types without a case pass if they lie from 1 to ORDER_BOARD_COMPLETE. A type numbered above
    // that is reported until the bound is raised or it gets a case.
    default: subject.Require(questType > 0 && questType <= QuestType::ORDER_BOARD_COMPLETE, "unknown quest type");
  }
}

void CheckQuest(const Subject& subject, const QuestData::Entry& quest) {
  subject.NamesIsland(quest.mapId);
  for (const auto& target : quest.targets) CheckTarget(subject, quest.questType, target);
  // A general name replaces the quest's own, so no text under the quest id is asked for then.
  if (quest.generalQuestName.empty()) {
    subject.HasText(quest.questId < StoryQuestsEnd ? "quest_name" : "quest_name_event", std::to_string(quest.questId));
  } else {
    subject.HasText("common", quest.generalQuestName);
  }
}

void CheckConversation(const Subject& subject, const ConversationData::Entry& conversation) {
  // A conversation has the id of the quest it belongs to, which is also how CheckStory looks it
  // up.
  subject.NamesQuest(conversation.conversationId);
  subject.Require(!conversation.dialogs.empty(), "the conversation is empty");
  for (const auto& line : conversation.dialogs) {
    subject.Names<CharacterData>(line.characterId);
    subject.HasText("conversation", line.localizeKey);
    subject.HasPicture(VodeLoader::GetCsv<EmotionVisualData>().GetEmotionAtlas(line.characterId, line.emotion),
                       fmt::format("char_{}_{}", line.characterId, line.emotion));
  }
}

// Whether a player of level 1, outside any event, can be given the task.
bool IsOpenFromTheStart(const QuestData::Entry& task) {
  if (task.targets.size() != 1) return false;
  const auto& target = task.targets.front();
  // A missing row counts as not open, so a task with a wrong id does not help to fill its tier.
  const auto isOpen = [](const auto* row) { return row && row->levelRequirement.levelNumber <= 1; };
  const auto isOpenItem = [&](int item) {
    return ItemUtils::GetItemType(item) != ItemType::EVENT && isOpen(RowsOf<ItemData>().Find(item));
  };
  switch (task.questType) {
    case QuestType::RESOURCE_EARN:
    case QuestType::RESOURCE_OWN:
    case QuestType::RESOURCE_SPEND: return target.requirement1 != ResourceType::ITEM || isOpenItem(target.requirement2);
    case QuestType::OBSTACLE_EXPLOIT: return isOpen(RowsOf<ObstacleMaterialData>().Find(target.requirement1));
    case QuestType::PLANT_START:
    case QuestType::PLANT_CLAIM:
    case QuestType::CRAFT_START: return isOpenItem(target.requirement1);
    case QuestType::MERCHANT_ORDER_COMPLETE:
    case QuestType::MERCHANT_COMPLETE:
    case QuestType::MINI_GAME_WIN:
    // These types never count towards the tasks a new player can be given, whatever their target.
    case QuestType::ORDER_BOARD_COMPLETE: return false;
    default: return true;
  }
}

void CheckDailyTasks(Report& report) {
  for (int tier = 1; tier <= DailyTaskTiers; ++tier) {
    const Subject subject = report.Row<DailyTaskQuestData>(tier);
    subject.Names<DailyTaskQuestReward>(tier);
    const auto tasks = RowsOf<DailyTaskQuestData>().GetOrDefault(tier).questEntries.Values();
    // With three tasks of which one is open, the count is 1, below the 2 needed, and the tier is
    // reported.
    subject.Require(std::ranges::count_if(tasks, IsOpenFromTheStart) >= DailyTasksOfATier,
                    "tier {} cannot fill a day's draw at level 1", tier);
    // Each task gets a subject with its own quest id, so its faults point at its line and not at
    // the tier's.
    for (const auto& task : tasks) CheckQuest(report.Row<DailyTaskQuestData>(task.questId), task);
  }
}

}  // namespace

void CheckStory(Report& report) {
  report.Each<QuestData>([](const Subject& subject, const auto& quest) {
    CheckQuest(subject, quest);
    // This finds quests without a reward row; the walk over QuestRewardData below finds reward
    // rows without a quest.
    subject.Names<QuestRewardData>(quest.questId);
    if (quest.conversationUnlock) subject.Names<ConversationData>(quest.questId);
  });
  report.Each<QuestUnlockData>([](const Subject& subject, const auto& row) {
    subject.NamesQuest(row.questId);
    subject.NamesQuest(row.questIdUnlockRequirement);
  });
  report.Each<QuestRewardData>([](const Subject& subject, const auto& row) { subject.NamesQuest(row.questId); });
  report.Each<ConversationData>(CheckConversation);
  report.Each<CharacterData>([](const Subject& subject, const auto& row) {
    // The common checks look only at a field called questRequirement, so these two must be asked
    // about by hand.
    subject.NamesQuest(row.ownRequirement.questId);
    subject.NamesQuest(row.controlRequirement.questId);
    subject.HasText("character", fmt::format("character_name_{}", row.characterId));
    subject.HasPicture("atlas_avatar", fmt::format("avatar_{}", row.characterId));
  });
  report.Each<ProfileData>([](const Subject& subject, const auto& row) {
    subject.HasPicture("atlas_avatar", fmt::format("{}_{}", row.id < FirstFrame ? "avatar" : "frame", row.id));
  });
  CheckDailyTasks(report);
}

}  // namespace Hearth::Pack
