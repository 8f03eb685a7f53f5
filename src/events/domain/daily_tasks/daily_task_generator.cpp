/*
 * Fills a day with tasks in two passes. SelectTier first settles how many draws each tier gets,
 * then Generate has DrawQuest pick a quest for each draw and CreateDailyTaskQuest turn it into an
 * open task. Completed and open tasks both count against a tier's limit and are both kept out of
 * the quest pool. The checks in DailyTaskUtils filter that pool by level, unlocked features, the
 * open event and the maps.
 */
#include "events/domain/daily_tasks/daily_task_generator.h"

#include "engine/core/random.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/item_ids.h"
#include "gamedata/merchant_types.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "world/domain/state/player_map.h"

namespace Com::Orvan::Vode::DailyTask {
namespace {

using PlayerRequirementUtils::IsFeatureUnlocked;
using PlayerRequirementUtils::IsLevelEnough;

// Asking this way can join a new season, which resets the day's tasks; OnNewDay and
// CompleteDailyTask therefore ask once before they draw.
std::optional<Event::EventTime> JoinOpenEvent() { return Singleton::Of<Event::EventTimeService>().GetOpenEvent(true); }

// Completed and open alike.
std::vector<DailyTaskCompleted> HandedOut(const PlayerDailyTask& day) {
  // A copy, so that adding the open tasks leaves the day's own list alone.
  std::vector<DailyTaskCompleted> tasks = day.CompletedTasks;
  for (const auto& task : day.Quests) tasks.push_back({task->Quest.QuestId, task->Tier});
  return tasks;
}

// The number of draws for each tier, in the order in which the tiers came up.
OrderedMap<int, int> SelectTier(const PlayerDailyTask& day, int numberTaskToGen) {
  OrderedMap<int, int> used;
  for (const DailyTaskCompleted& task : HandedOut(day)) ++used[task.Tier];

  OrderedMap<int, int> draws;
  for (int draw = 0; draw < numberTaskToGen; ++draw) {
    std::vector<int> withRoom;
    for (int tier = DailyTaskTier::TIER_1; tier <= DailyTaskTier::TIER_4; ++tier) {
      // The count includes the draws already made in this loop, so one call cannot overfill a tier
      // that still had room.
      if (used[tier] < DailyTaskConstant::DEFAULT_TASK_PER_TIER) withRoom.push_back(tier);
    }
    // With every tier full the draw still goes to DEFAULT_TIER, past its limit, so the draws add
    // up to numberTaskToGen.
    const int tier = withRoom.empty() ? DailyTaskTier::DEFAULT_TIER : Random::Pick(withRoom);
    ++used[tier];
    ++draws[tier];
  }
  return draws;
}

const Csv::QuestData::Entry* DrawQuest(const PlayerDailyTask& day, int tier) {
  const auto* row = VodeLoader::GetCsv<Csv::DailyTaskQuestData>().data.Find(tier);
  if (!row) return nullptr;
  std::vector<int> pool = row->GetAvailableQuestIds(DailyTaskUtils::IsQuestCanGen);
  // Generate adds each task to the day before the next draw, so a quest drawn a moment ago is out
  // of the pool too.
  for (const DailyTaskCompleted& task : HandedOut(day)) std::erase(pool, task.QuestId);
  return pool.empty() ? nullptr : row->questEntries.Find(Random::Pick(pool));
}

std::optional<std::vector<ResourceInFirestore>> GenQuestReward(int tier) {
  const auto* row = VodeLoader::GetCsv<Csv::DailyTaskQuestReward>().data.Find(tier);
  // A tier without a reward row still yields a task, but CompleteDailyTask refuses to complete it
  // while it has no rewards.
  if (!row) return std::nullopt;
  return std::vector<ResourceInFirestore>(row->rewards.begin(), row->rewards.end());
}

// Only the ship and the butler depend on a feature; other merchant types pass.
bool IsAvailableMerchant(int type) {
  if (type == Merchant::MerchantType::MERCHANT_SHIP) return IsFeatureUnlocked(FeatureType::MERCHANT_SHIP);
  return type != Merchant::MerchantType::MERCHANT_BUTLER || IsFeatureUnlocked(FeatureType::MERCHANT_BUTLER);
}

}  // namespace

Shared<DailyTaskQuest> DailyTaskGenerator::CreateDailyTaskQuest(int tier, const Csv::QuestData::Entry& questData) {
  const auto task = MakeShared<DailyTaskQuest>();
  task->Quest = Quest::BaseQuest(questData);
  task->Quest.ToState(Quest::QuestState::DOING);
  task->Tier = tier;
  task->Rewards = GenQuestReward(tier);
  return task;
}

void DailyTaskGenerator::Generate(PlayerDailyTask& day, int numberTaskToGen) {
  // The tiers are settled once, before the first task is added. A draw that finds no quest is not
  // moved to another tier, so the day can get fewer tasks than asked for.
  for (const auto& [tier, draws] : SelectTier(day, numberTaskToGen)) {
    for (int draw = 0; draw < draws; ++draw) {
      if (const auto* quest = DrawQuest(day, tier)) day.Quests.push_back(CreateDailyTaskQuest(tier, *quest));
    }
  }
}

bool DailyTaskUtils::IsQuestCanGen(const Csv::QuestData::Entry& questData) {
  // The checks below look at the first target alone, so a quest with none or several is left out.
  if (questData.targets.size() != 1) return false;
  const auto& target = questData.targets.front();
  switch (questData.questType) {
    case QuestType::RESOURCE_EARN:
    case QuestType::RESOURCE_OWN:
    case QuestType::RESOURCE_SPEND:
      // Only for items does requirement2 name something to check; other resources pass.
      return target.requirement1 != ResourceType::ITEM || IsAvailableItem(target.requirement2);
    case QuestType::OBSTACLE_EXPLOIT: return IsAvailableObstacle(target.requirement1);
    case QuestType::PLANT_START:
    case QuestType::PLANT_CLAIM:
    case QuestType::CRAFT_START: return IsAvailableItem(target.requirement1);
    case QuestType::MERCHANT_ORDER_COMPLETE:
    case QuestType::MERCHANT_COMPLETE: return IsAvailableMerchant(target.requirement1);
    case QuestType::MINI_GAME_WIN: return IsFeatureUnlocked(FeatureType::MINI_GAME);
    case QuestType::ORDER_BOARD_COMPLETE: return IsFeatureUnlocked(FeatureType::ORDER_BOARD);
    // A quest type not listed here is drawn without a check, so one that depends on a feature or a
    // level needs its own case.
    default: return true;
  }
}

bool DailyTaskUtils::IsAvailableItem(int itemType) {
  const auto* item = VodeLoader::GetCsv<Csv::ItemData>().data.Find(itemType);
  if (!item || !IsLevelEnough(item->levelRequirement.levelNumber)) return false;
  if (ItemUtils::GetItemType(itemType) != ItemType::EVENT) return true;
  const auto event = JoinOpenEvent();
  // With no event open, or no row for its type, row is null and the event item is unavailable.
  const auto* row = event ? VodeLoader::GetCsv<Csv::ItemEventData>().data.Find(event->Type) : nullptr;
  return row && Csv::Contains(row->itemTypes, itemType);
}

bool DailyTaskUtils::IsAvailableObstacle(int obstacleId) {
  const auto* obstacle = VodeLoader::GetCsv<Csv::ObstacleMaterialData>().data.Find(obstacleId);
  if (!obstacle || !IsLevelEnough(obstacle->levelRequirement.levelNumber)) return false;
  const auto standsOn = [obstacleId](int mapId) {
    const auto island = Player::Map().Maps.GetOrDefault(mapId);
    return island && island->IsContainsObstacle(obstacleId);
  };
  const auto event = JoinOpenEvent();
  const auto* config = event ? VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(event->Type) : nullptr;
  // Home is tried first and needs no event.
  return standsOn(Map::MapConstant::HOME_MAP_ID) || (config && std::ranges::any_of(config->mapList, standsOn));
}

}  // namespace Com::Orvan::Vode::DailyTask
