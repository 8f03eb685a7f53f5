/*
 * Gives a quest its title: the localized text written for it, else a sentence composed from its
 * type and targets. For types that may name several targets, Compose joins the names with a small
 * lambda, which takes the sentence's key and a function naming one target. Other types use a fixed
 * sentence or the first target alone. For some types the verb also depends on the first target's
 * id, through the item's category or the building's level.
 */
#include "quests/view/quest_util.h"

#include "gamedata/building_ids.h"
#include "gamedata/item_ids.h"
#include "kernel/domain/items/item_limits.h"
#include "ui/assets/localization_utils.h"
#include "world/domain/state/map_constant.h"

namespace Game::Scripts::Quest::QuestUtil {

namespace {

using namespace LocalizationUtils;
using Target = Csv::QuestData::EntryTarget;

// The foods below this id grow on fields.
constexpr int FirstCookedFood = 31003010;

// These namers share one signature, so that Compose can pass them as function pointers. Which
// requirement holds the id depends on the quest's type: planting uses the first, earning a
// resource the second.
std::string FirstItem(const Target& target) { return GetItemName(target.requirement1); }
std::string SecondItem(const Target& target) { return GetItemName(target.requirement2); }
std::string BuildingName(const Target& target) { return GetBuilding(target.requirement1); }
std::string CharacterName(const Target& target) { return GetCharacterName(target.requirement1); }
std::string ResourceName(const Target& target) {
  return GetResourceName(Resource{target.requirement1, target.requirement2, 0});
}

// The id counts for foods alone: a food with the id 31003009 is harvested, while 31003010 is
// collected. Crafted items have their own verb.
const char* EarnKey(int itemId) {
  const int category = ItemUtils::GetItemType(itemId);
  if (category == ItemType::FOOD && itemId < FirstCookedFood) return "Harvest_x";
  return category == ItemType::CRAFTING ? "Complete_crafting_x" : "Collect_x";
}

// Level 0 gives the construct text, level 1 the build text, and level 2 or more the upgrade text.
const char* BuildKey(int buildingId) {
  const int level = BuildingUtils::GetBuildingLevel(buildingId);
  return level == 0 ? "Construct_x" : level == 1 ? "Build_x" : "Upgrade_x";
}

std::string Compose(const Csv::QuestData::Entry& row) {
  const auto list = [&row](const char* key, std::string (*nameOf)(const Target&)) {
    std::string names;
    for (const Target& target : row.targets) {
      // The first target is known by its address, so the loop must go by reference; a copy would
      // not match. Each later name wraps the text so far: for A, B, C the template gets (A, and,
      // B), then (that result, and, C).
      names = &target == &row.targets.front() ? nameOf(target)
                                              : GetCommon("Names_and_x_y_z", {names, GetCommon("and"), nameOf(target)});
    }
    return GetCommon(key, names);
  };
  // A default target stands in for an empty list, on which front() would be undefined.
  const Target first = row.targets.empty() ? Target{} : row.targets.front();

  using namespace QuestType;
  switch (row.questType) {
    case MAP_OPEN:
      if (first.requirement1 == Map::MapConstant::HOME_MAP_ID) return GetCommon("Back_to_home_island");
      return GetCommon("Sail_to_x", GetIslandName(first.requirement1));
    // The first target picks the verb for the whole list, even when later targets are of another
    // category.
    case RESOURCE_EARN: return list(EarnKey(first.requirement2), SecondItem);
    case RESOURCE_OWN: return list("Store_x", SecondItem);
    case RESOURCE_SPEND:
      // Food as the first target replaces the whole list with one fixed sentence.
      return ItemUtils::IsFood(first.requirement2) ? GetCommon("Feed_the_family") : list("Spend_x", ResourceName);
    case OBSTACLE_EXPLOIT: return GetCommon("Remove_obstacles");
    case BUILDING_CONSTRUCT:
    case BUILDING_START_UPGRADE: return list(BuildKey(first.requirement1), BuildingName);
    case DYNAMITE_USE: return GetCommon("Use_dynamite_to_clear_obstacles");
    case PLANT_START: return list("Plant_x", FirstItem);
    case PLANT_CLAIM: return list("Harvest_x", FirstItem);
    case FOOD_COOK: return list("Cook_x", FirstItem);
    case CRAFT_START: return list("Start_crafting_x", FirstItem);
    case DECORATION_COLLECT: return list("Collect_x", BuildingName);
    case CHARACTER_UNLOCK: return list("Find_character_x", CharacterName);
    case MERCHANT_ORDER_COMPLETE:
    case MERCHANT_COMPLETE: return GetCommon("Complete_merchant_order_x_time", first.targetNumber);
    case MINI_GAME_WIN:
      return GetCommon("Win_game_x_y_time", {GetMiniGameName(first.requirement1), first.targetNumber});
    case ITEM_EXCHANGE: return GetCommon("Exchange_items_for_exp");
    // An unlisted type is logged and yields an empty title, which callers must be ready for.
    default: Log::Error("Missing QuestType = {}", row.questType); return {};
  }
}

}  // namespace

std::string GetQuestName(const Csv::QuestData::Entry& questData) {
  const std::string written = LocalizationUtils::GetQuestName(questData.questId, questData.generalQuestName);
  return written.empty() ? Compose(questData) : written;
}

}  // namespace Game::Scripts::Quest::QuestUtil
