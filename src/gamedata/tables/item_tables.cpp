/*
 * Loads the tables of items, packs, recipes, and the prices of goods and of skipped time, and
 * answers lookups on them. Describe ties a row's fields to column names, and Convert stores the
 * rows, mostly in maps keyed by one field. Some rows also have a Validate, which reports a bad row
 * through the Place it is given. The lookups read what Convert stored, so before it has run they
 * fall back to an empty list, 0, -1 or zero gems.
 */
#include "gamedata/tables/item_tables.h"

#include "engine/core/math.h"
#include "gamedata/building_ids.h"
#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

void ItemData::Entry::Describe(Columns& column) {
  column(type, "type");
  column(inventorySlot, "inventorySlot");
  column(basketType, "basketType");
  column(isShowUnlocked, "isShowUnlocked");
  column(levelRequirement, "levelRequirement");
  column(energyValue, "energyValue");
}

void ItemData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::type); }

void ItemData::Entry::Validate(const Place& place) const {
  if (inventorySlot > 1) place.Fail(fmt::format("Item can't occupy more than 1 inventory slot, type = {0}", type));
}

// The level must match exactly: an item for level 5 is listed for 5 but not for 6. With
// isJustShowLevelUp set, rows not marked isShowUnlocked drop out; without it the mark is ignored.
std::vector<int> ItemData::GetUnlockItem(int playerLevel, bool isJustShowLevelUp) const {
  return KeysWhere(data, [&](const Entry& row) {
    return row.levelRequirement.levelNumber == playerLevel && (row.isShowUnlocked || !isJustShowLevelUp);
  });
}

void ItemEventData::Entry::Describe(Columns& column) {
  column(eventType, "eventType");
  column(itemTypes, "itemTypes");
}

void ItemEventData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::eventType); }

void ItemEventData::Entry::Validate(const Place& place) const {
  // The row holds bare ids, so each is wrapped in an item resource of amount 0 just to be checked.
  for (const int id : itemTypes) ResourceValidatorService::ValidateResource(Resource::Item(id, 0), place);
}

void ItemBuyCostData::Entry::Describe(Columns& column) {
  column(itemType, "itemType");
  column(reward, "reward");
}

void ItemBuyCostData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::itemType); }

void ItemBuyCostData::Entry::Validate(const Place& place) const {
  if (reward.IsMoney(MoneyType::GEM)) return;
  place.Fail(fmt::format("Item buy price can't have any other cost except gem, type = {0}", itemType));
}

void ItemExchangePriceData::Entry::Describe(Columns& column) {
  column(itemType, "itemType");
  column(reward, "reward");
}

void ItemExchangePriceData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::itemType); }

void ItemExchangePriceData::Entry::Validate(const Place& place) const {
  if (reward.IsMoney(MoneyType::PLAYER_EXP)) return;
  place.Fail(fmt::format("Item exchange price can't have any other reward except exp, type = {0}", itemType));
}

void ItemPackData::Entry::Describe(Columns& column) {
  column(type, "type");
  column.Unchecked(cost, "cost");
  column(rewards, "reward_{0}");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

void ItemPackData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::type); }

void ItemSourceBuilding::Entry::Describe(Columns& column) {
  column(itemId, "itemId");
  column(listBuildingOriginId, "listBuildingOriginId");
}

void ItemSourceBuilding::Convert(Sheet& sheet) {
  // Lists are not merged: a later row for the same item takes the place of the earlier one.
  for (const Entry& row : sheet.Rows<Entry>()) data.Replace(row.itemId, row.listBuildingOriginId);
}

void CraftingBuildingData::Entry::Describe(Columns& column) {
  column(buildingType, "buildingType");
  column(craftingQueueLength, "craftingQueueLength");
  column(craftingIds, "craftingIds");
  column(bonusSpeed, "bonusSpeed");
}

void CraftingBuildingData::Convert(Sheet& sheet) {
  for (const Entry& row : sheet.Rows<Entry>()) {
    data.Replace(row.buildingType, row);
    // Levels of one building share an origin, so their recipes gather in one list. Levels with {1,
    // 2} and {2, 3} give {1, 2, 3}, in the order first met. A building without recipes still gets
    // an empty list here.
    std::vector<int>& recipes = craftMapping[BuildingUtils::GetBuildingOriginId(row.buildingType)];
    for (const int id : row.craftingIds) {
      if (!Contains(recipes, id)) recipes.push_back(id);
    }
  }
}

void CraftingItemData::Entry::Describe(Columns& column) {
  column(craftingId, "craftingId");
  column(itemType, "itemType");
  column(timeInSeconds, "timeInSeconds");
  column(costs, "cost_{0}");
  column(rewards, "reward_{0}");
}

void CraftingItemData::Convert(Sheet& sheet) {
  sheet.Keyed(data, &Entry::craftingId);
  // Built from the stored rows, so it must follow Keyed. It goes by the rewards, while
  // GetFirstCraftingId goes by the itemType column.
  itemCraftMapping = IndexByReward<int>(data, &Resource::resourceId);
}

int CraftingItemData::GetDuration(int type) const {
  const Entry* recipe = data.Find(type);
  return recipe ? recipe->timeInSeconds : 0;
}

// When several recipes make the item, the one that comes first in the table wins.
int CraftingItemData::GetFirstCraftingId(int itemType) const {
  const Entry* recipe = FindRow(data, [&](const Entry& row) { return row.itemType == itemType; });
  return recipe ? recipe->craftingId : -1;
}

CraftingItemData::Entry CraftingItemData::GetFirstCraftingEntry(int itemType) const {
  // A missing recipe arrives here as -1 and falls through to the default row, which holds as long
  // as no recipe has -1 as its id.
  return data.GetOrDefault(GetFirstCraftingId(itemType));
}

void SpeedUpCostData::Entry::Describe(Columns& column) {
  column(startTime, "startTime");
  column(endTime, "endTime");
  column(cost, "cost");
}

void SpeedUpCostData::Convert(Sheet& sheet) {
  data = sheet.Rows<Entry>();
  if (data.empty()) sheet.Whole().Fail("there must be at least one price");
}

Resource SpeedUpCostData::GetCost(double time) const {
  // The fraction is dropped before the search, so 59.9 seconds is priced as 59 and cannot fall
  // between a row that ends at 59 and one that starts at 60.
  const int seconds = TruncateToInt(time);
  const Entry* band =
      FindRow(data, [&](const Entry& row) { return row.startTime <= seconds && seconds <= row.endTime; });
  // An infinite or NaN time has no meaningful whole seconds, so a band found for it is discarded.
  return band && std::isfinite(time) ? band->cost : FallbackCost();
}

// Prices what is left of the wait: 60 seconds begun 45 seconds ago are priced as 15. A wait with
// no length or already over costs the fallback, while one that ends exactly now is still looked
// up, as 0 seconds.
Resource SpeedUpCostData::GetOriginCost(DateTime startTime, double interval, DateTime now) const {
  if (interval <= 0) return FallbackCost();
  const TimeSpan left = startTime + Seconds(interval) - now;
  return left < TimeSpan::zero() ? FallbackCost() : GetCost(TotalSeconds(left));
}

Resource SpeedUpCostData::FallbackCost() const {
  // The zero-gem price covers a table that has not been loaded, since Convert rejects an empty
  // sheet.
  return data.empty() ? Resource::Money(MoneyType::GEM, 0) : data.front().cost;
}

}  // namespace Com::Orvan::Vode::Csv
