/*
 * Checks items and what produces, consumes or sells them, along with the level and speed-up
 * tables. CheckGoods sends each table through a small check of its own, and most of these look up
 * the ItemData row that an id refers to. Conditions that need such a row are passed over when it
 * is absent, so one missing row does not set off further faults.
 */
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "report.h"

namespace Hearth::Pack {

namespace {

constexpr int GrowthStages = 3;
// Animals' ids are unique only below it.
constexpr int AnimalLevelLimit = 10;
// A recipe with a reward pays a third of the worth of what it makes in experience, to the nearest point. The worth is
// written to a tenth.
constexpr float WorthPerExperience = 3;
// Rounding to a whole point is off by up to 0.5, and a worth written to a tenth by up to 0.05,
// which a third makes 0.017. Together that is 0.517, just under this limit.
constexpr float ExperienceRounding = 0.52f;

bool IsFood(int itemType) { return RowsOf<FoodData>().contains(itemType); }

void CheckItem(const Subject& subject, const ItemData::Entry& item) {
  subject.HasPicture("atlas_item", std::to_string(item.type));
  subject.HasText("item", fmt::format("item_name_{}", item.type));
  subject.Require(!IsFood(item.type) || item.inventorySlot == 0, "food takes no storage");
  // The picture is looked for only once the basketType is known to be set, so a missing one gives
  // a single fault.
  if (item.inventorySlot > 0 && subject.Require(item.basketType > 0, "an item that takes storage needs a basketType")) {
    subject.HasPicture("atlas_map_obstacle", std::to_string(item.basketType));
  }
}

void CheckRecipe(const Subject& subject, const CraftingItemData::Entry& recipe) {
  const auto* item = subject.Names<ItemData>(recipe.itemType);
  subject.Require(IsFood(recipe.itemType) || !recipe.rewards.empty(), "a recipe that is not food needs a reward");
  int64_t experience = 0;
  for (const Resource& reward : recipe.rewards) {
    if (reward.IsMoney(MoneyType::PLAYER_EXP)) experience += reward.resourceNumber;
  }
  // Without an item row the experience stands in for its own target, so the difference is 0 and
  // the comparison passes. With a worth of 10 the third is 3.33: paying 3 passes, paying 4 is 0.67
  // off and fails.
  const float third = item ? item->energyValue / WorthPerExperience : static_cast<float>(experience);
  subject.Require(recipe.rewards.empty() || std::abs(static_cast<float>(experience) - third) <= ExperienceRounding,
                  "it pays {} experience, but a third of the worth of {} is {:.1f}", experience, recipe.itemType,
                  third);
  for (const Resource& cost : recipe.costs) {
    if (cost.IsItem()) subject.Names<ItemBuyCostData>(cost.resourceId);
  }
}

void CheckCrop(const Subject& subject, const PlantData::Entry& crop) {
  const auto* item = subject.Names<ItemData>(crop.itemType);
  subject.Require(!IsFood(crop.itemType), "a crop has no FoodData row");
  subject.Require(!item || item->inventorySlot == 1, "a crop takes one storage slot");
  for (int stage = 1; stage <= GrowthStages; ++stage)
    subject.HasPicture("atlas_plant", fmt::format("{}_{}", crop.itemType, stage));
}

void CheckSpeedUps(const Subject& subject, const std::vector<SpeedUpCostData::Entry>& bands) {
  // Only the start times are compared, so another band that starts equally early is accepted.
  subject.Require(std::ranges::min(bands, {}, &SpeedUpCostData::Entry::startTime).startTime == bands.front().startTime,
                  "the first row is the shortest band");
  // An open end at INT_MAX leaves no duration beyond the last band.
  subject.Require(bands.back().endTime == INT_MAX, "the last row ends at {}", INT_MAX);
}

}  // namespace

void CheckGoods(Report& report) {
  report.Each<ItemData>(CheckItem);
  report.Each<CraftingItemData>(CheckRecipe);
  report.Each<PlantData>(CheckCrop);
  report.Each<FoodData>([](const Subject& subject, const auto& row) { subject.Names<ItemData>(row.type); });
  report.Each<ItemBuyCostData>([](const Subject& subject, const auto& row) { subject.Names<ItemData>(row.itemType); });
  report.Each<AnimalData>([](const Subject& subject, const auto& row) { subject.Names<ItemData>(row.animalFoodType); });
  report.Each<AnimalLevelData>([](const Subject& subject, const auto& row) {
    subject.Names<AnimalData>(row.animalType);
    subject.Require(row.level < AnimalLevelLimit, "animals arrive below level {}", AnimalLevelLimit);
  });
  report.Each<PlayerLevelData>([](const Subject& subject, const auto& row) {
    // Level 1 begins the chain and every other level needs the one before it, which rules out
    // gaps: with rows 1, 2 and 4, the row of level 4 reports that 3 is missing.
    subject.Require(row.level == 1 || RowsOf<PlayerLevelData>().contains(row.level - 1), "level {} is missing",
                    row.level - 1);
  });
  report.EachPlain<ItemPackData, FeatureConfig>();
  CheckSpeedUps(report.Row<SpeedUpCostData>(), RowsOf<SpeedUpCostData>());
}

}  // namespace Hearth::Pack
