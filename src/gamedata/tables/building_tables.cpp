/*
 * Loads the building tables and derives the lookups that the rest of the game asks for. Each
 * Describe ties columns to fields, Convert fills the main map, and only then are the derived maps
 * built, since they read the rows just loaded. Construction rows form chains through
 * typeAfterUpgrade: foundation steps first, then finished levels. Those chains are checked for
 * gaps and loops before anything walks them. Rows that break a rule are reported through the Place
 * they came from.
 */
#include "gamedata/tables/building_tables.h"

#include "gamedata/building_ids.h"
#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

namespace {

using namespace Building::BuildingUtils;

// Bounds the forward walk in GetBuildingLevelMax.
constexpr int MaxChainLength = 100;

// Keeps one row for each origin, the finished one with the lowest id, whatever the row order. If
// an origin has finished ids 7, 5 and 6 in that order, 7 is stored, 5 replaces it and 6 changes
// nothing. The comparison reads the stored row's type, so rows must be keyed by type. An origin
// that has just foundation rows gets no entry.
template <class Row>
OrderedMap<int, Row> CreateBuildingForDisplay(const OrderedMap<int, Row>& rows) {
  OrderedMap<int, Row> firstLevels;
  for (const auto& [id, row] : rows) {
    if (IsFoundationBuilding(id)) continue;
    const Row* known = firstLevels.Find(GetBuildingOriginId(id));
    if (!known || id < known->type) firstLevels.Replace(GetBuildingOriginId(id), row);
  }
  return firstLevels;
}

// How far an id has come within its foundation, or within its finished levels.
int StageOf(int id) { return IsFoundationBuilding(id) ? GetFoundationLevel(id) : GetBuildingLevel(id); }

}  // namespace

void BuildingData::Entry::Describe(Columns& column) {
  column(type, "type");
  column(width, "width");
  column(depth, "depth");
  column(buildingMaxEnergyBonus, "buildingMaxEnergyBonus");
  column(buildingMaxStorageBonus, "buildingMaxStorageBonus");
  column(buildingLimit, "buildingLimit");
  column(walkable, "walkable");
  column(displayable, "displayable");
  column(isAddToPlayer, "isAddToPlayer");
  column(isShowUnlocked, "isShowUnlocked");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

void BuildingData::Convert(Sheet& sheet) {
  sheet.Keyed(data, &Entry::type);
  dataForDisplay = CreateBuildingForDisplay(data);
}

std::vector<int> BuildingData::GetUnlockBuilding(int playerLevel, bool isJustShowLevelUp) const {
  return KeysWhere(data, [&](const Entry& row) {
    // The level must match exactly, so a player who gains several levels at once needs one call
    // for each level. With isJustShowLevelUp false, rows that are not meant for the level-up list
    // are returned as well.
    return !IsFoundationBuilding(row.type) && row.levelRequirement.levelNumber == playerLevel &&
           (row.isShowUnlocked || !isJustShowLevelUp);
  });
}

void BuildingConstructionData::Entry::Describe(Columns& column) {
  column(type, "type");
  column(timeInSeconds, "timeInSeconds");
  column(typeAfterUpgrade, "typeAfterUpgrade");
  column(costs, "cost_{0}");
  column(rewards, "reward_{0}");
}

void BuildingConstructionData::Entry::Validate(const Place& place) const {
  for (const Resource& reward : rewards) {
    if (reward.IsMoney(MoneyType::PLAYER_EXP)) continue;
    place.Fail(fmt::format("Building construction rewards can't have any other reward except exp, type = {0}", type));
  }
}

void BuildingConstructionData::Convert(Sheet& sheet) {
  sheet.Keyed(data, &Entry::type);
  // This has to come before the loop below: GetFoundation walks backwards without a step limit and
  // would not end on a chain that loops.
  CheckChains(sheet.Whole());
  for (const auto& [id, row] : data) {
    const int origin = GetBuildingOriginId(id);
    // The backward walk searches the whole table at each step, so it is done once for each origin,
    // from the first of its ids met.
    if (!buildingFoundationMapping.contains(origin)) buildingFoundationMapping[origin] = GetFoundation(id);
    // A new origin starts at 0 and rises to the largest step found among its ids.
    int& steps = buildingConstructingLevels[origin];
    steps = std::max(steps, GetBuildingConstructingLevel(id));
    // Stored by id and not by origin, because the foundation and the finished levels of one
    // building end at different numbers.
    buildingMaxLevels[id] = GetBuildingLevelMax(id, IsFoundationBuilding(id), sheet.Whole());
  }
}

// The row returned describes the step to the next id, so its time and costs are those of the
// upgrade about to start. Null means that the type has no row, or that nothing with a row follows
// it.
const BuildingConstructionData::Entry* BuildingConstructionData::GetNextUpgrade(int type) const {
  const Entry* current = data.Find(type);
  return current ? data.Find(current->typeAfterUpgrade) : nullptr;
}

// Foundation ids are measured against their last foundation step, finished ids against their last
// level. With three foundation steps, the third answers true even though finished levels follow.
// An id without a row answers false.
bool BuildingConstructionData::IsBuildingMaxLevel(int type) const {
  const int* last = buildingMaxLevels.Find(type);
  return last && StageOf(type) >= *last;
}

void BuildingConstructionData::CheckChains(const Place& place) const {
  for (const auto& [id, row] : data) {
    const int next = row.typeAfterUpgrade;
    // An excerpt may hold part of a chain, so a missing successor is accepted there. A value below
    // 1 marks the end of a chain and needs no row.
    if (next > 0 && !data.contains(next) && !place.IsInExcerpt()) {
      place.Fail(fmt::format("The upgrade of {} leads to {}, which has no row", id, next));
    }
    const Entry* step = data.Find(next);
    // Follows the chain from each row and looks for that same row again. The bound by table size
    // matters when a chain runs into a loop it is not part of: with 1 to 2, 2 to 3 and 3 to 2, the
    // walk from 1 meets 2, 3, 2 and stops after three steps. The walk from 2 then meets 2 again
    // and fails.
    for (size_t length = 0; step && length < data.size(); ++length, step = data.Find(step->typeAfterUpgrade)) {
      if (step == &row && next > 0) place.Fail(fmt::format("The upgrade chain of {} leads back to it", id));
    }
  }
}

int BuildingConstructionData::GetFoundation(int buildingType) const {
  // The id is captured by reference, so each pass searches for the predecessor of the id just
  // found. For 5 to 6 to 7, starting at 7 finds 6, then 5, and stops there because nothing leads
  // to 5. The test above 0 keeps chain ends from counting as predecessors.
  const auto leadsHere = [&](const Entry& row) {
    return row.typeAfterUpgrade > 0 && row.typeAfterUpgrade == buildingType;
  };
  while (const Entry* previous = FindRow(data, leadsHere)) buildingType = previous->type;
  return buildingType;
}

// Walks forward until the chain ends or crosses between foundation and finished levels, then
// returns the stage reached. With foundation steps 1 to 3 followed by levels 1 and 2, a foundation
// id gives 3 and a finished one gives 2.
int BuildingConstructionData::GetBuildingLevelMax(int buildingType, bool isFoundation, const Place& place) const {
  int id = buildingType;
  for (int step = 0; step < MaxChainLength; ++step) {
    const Entry* row = data.Find(id);
    // An id without a row ends the walk, but its own stage still counts as reached.
    const int next = row ? row->typeAfterUpgrade : 0;
    if (next < 1 || IsFoundationBuilding(next) != isFoundation) return StageOf(id);
    id = next;
  }
  place.Report(
      fmt::format("Cannot GetBuildingLevelMax, buildingType={0}, isFoundation={1}", buildingType, isFoundation));
  return GetFoundationLevel(buildingType);
}

void BuildingPositionMapping::Entry::Describe(Columns& column) {
  column(mapId, "mapId");
  column(posX, "posX");
  column(posY, "posY");
  column(timeInSeconds, "timeInSeconds");
  column(typeAfterUpgrade, "typeAfterUpgrade");
  column(costs, "cost_{0}");
  column(rewards, "reward_{0}");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

void BuildingPositionMapping::EntryCollection::Describe(Columns& column) {
  column(type, "type");
  // The rows under one type are keyed by their cell, with the same key that GetEntry builds for
  // its search. Both sides must keep using GetMappingKey.
  column.Keyed(data, &Entry::GetId);
}

std::string BuildingPositionMapping::Entry::GetId() const {
  return BuildingDataUtils::GetMappingKey(mapId, posX, posY);
}

// The values follow the field order of the construction Entry, so reordering that struct changes
// their meaning. The level and quest requirements have no place there and must be read from the
// position row itself.
BuildingConstructionData::Entry BuildingPositionMapping::Entry::ToConstructionData(int type) const {
  return {type, timeInSeconds, typeAfterUpgrade, costs, rewards};
}

void BuildingPositionMapping::Convert(Sheet& sheet) {
  for (const EntryCollection& collection : sheet.Rows<EntryCollection>()) {
    // A type may come in several collections. The first one creates the entry and later ones add
    // their cells to it.
    EntryCollection& merged = data[collection.type];
    merged.type = collection.type;
    // insert leaves a key that is already present untouched, which is how the earlier row keeps a
    // shared cell.
    merged.data.insert(collection.data.begin(), collection.data.end());
  }
}

// Null means that the building has no special row at this cell, either because its type has none
// at all or because its rows are for other cells.
const BuildingPositionMapping::Entry* BuildingPositionMapping::GetEntry(int type, int mapId, int posX, int posY) const {
  const EntryCollection* collection = data.Find(type);
  return collection ? collection->data.Find(BuildingDataUtils::GetMappingKey(mapId, posX, posY)) : nullptr;
}

void BuildingResourceData::Entry::Describe(Columns& column) {
  column(type, "type");
  column(stack, "stack");
  column(limit, "limit");
  column(regenTime, "regenTime");
  column(canBroken, "canBroken");
  column(canSpeedUp, "canSpeedUp");
  column(typeAfterBroken, "typeAfterBroken");
  column(rewards, "reward_{0}");
}

void BuildingResourceData::Convert(Sheet& sheet) {
  sheet.Keyed(data, &Entry::type);
  resourceMappings = IndexByReward<Resource>(data, std::identity());
}

// The search key names a type and an id but no amount, so it relies on resources being matched
// without their amount. Null means that no building yields this resource.
const std::vector<int>* BuildingResourceData::GetBuildingProduceResource(int resourceType, int resourceId) const {
  return resourceMappings.Find({resourceType, resourceId});
}

void BuildingVisualData::Entry::Describe(Columns& column) {
  column(type, "type");
  column(atlasName, "atlasName");
  column(textureName, "textureName");
  column(flipX, "flipX");
}

void BuildingVisualData::Convert(Sheet& sheet) {
  // try_emplace ignores an id that is already known, so a repeated row cannot change the picture.
  for (const Entry& row : sheet.Rows<Entry>()) data.try_emplace(row.type, row);
  dataForDisplay = CreateBuildingForDisplay(data);
}

// A type without a row yields a default one, whose empty names lead to the fallbacks. Type 1201
// without a row gives "atlas_building" and "building_1201"; a textureName of "well" gives
// "building_well".
BuildingVisualData::VisualInfo BuildingVisualData::GetBuildingVisualInfo(int buildingType) const {
  const Entry row = data.GetOrDefault(buildingType);
  return {row.atlasName.empty() ? "atlas_building" : row.atlasName,
          "building_" + (row.textureName.empty() ? std::to_string(buildingType) : row.textureName)};
}

void BuildingActionOnQuest::ActionEntry::Describe(Columns& column) {
  column(action_type, "action_type");
  column(posX, "posX");
  column(posY, "posY");
  column(destinationX, "destinationX");
  column(destinationY, "destinationY");
}

void BuildingActionOnQuest::BuildingEntry::Describe(Columns& column) {
  column(type, "type");
  column.Rows(action);
}

void BuildingActionOnQuest::Entry::Describe(Columns& column) {
  column(questRequirement, "questRequirement");
  column.Keyed(buildings, &BuildingEntry::type);
}

void BuildingActionOnQuest::BuildingEntry::Validate(const Place& place) const {
  if (action.empty()) place.Fail(fmt::format("Building actions is null or empty - type = {0}", type));
}

const BuildingActionOnQuest::ActionEntry* BuildingActionOnQuest::BuildingEntry::GetActionOnPosition(int posX,
                                                                                                    int posY) const {
  const ActionEntry* here =
      FindRow(action, [&](const ActionEntry& row) { return row.posX == posX && row.posY == posY; });
  // All rows are searched for the exact cell before the fallback is tried, so a craft action
  // listed earlier does not hide the action meant for this cell. The result is null when neither
  // exists.
  if (here) return here;
  return FindRow(action, [](const ActionEntry& row) {
    return row.action_type == BuildingActionOnQuestType::AUTO_COMPLETE_FIRST_CRAFTING_ITEM;
  });
}

void BuildingActionOnQuest::Convert(Sheet& sheet) {
  // The key sits inside the requirement, so a function fetches it where other tables name a field.
  sheet.Keyed(data, [](const Entry& row) { return row.questRequirement.questId; });
}

void CraftingSlotBuyingData::SlotEntry::Describe(Columns& column) {
  column(slotIndex, "slotIndex");
  column(cost, "cost");
}

void CraftingSlotBuyingData::Entry::Describe(Columns& column) {
  column(originType, "originType");
  column.Keyed(slots, &SlotEntry::slotIndex);
}

void CraftingSlotBuyingData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::originType); }

// Counts the slots whose cost is 0: costs of 0, 0 and 5 give 2.
int CraftingSlotBuyingData::Entry::GetFreeNumber() const {
  return static_cast<int>(std::ranges::count_if(slots.Values(), &SlotEntry::IsFree));
}

void DecorationShopData::EntryLimit::Describe(Columns& column) {
  column(playerLevel, "playerLevel");
  column(limit, "limit");
  column(freeLimit, "freeLimit");
}

void DecorationShopData::Entry::Describe(Columns& column) {
  column(type, "type");
  column(costs, "cost_{0}");
  column.Rows(limits);
}

void DecorationShopData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::type); }

void DecorationShopData::Entry::Validate(const Place& place) const {
  for (const EntryLimit& tier : limits) {
    // Equal limits pass, which means that every copy may be claimed for free. A limit of 3 with a
    // freeLimit of 4 fails.
    if (tier.limit < tier.freeLimit) place.Fail(fmt::format("Limit must be greater than free limit, type = {0}", type));
  }
}

// Later rows overwrite earlier ones, so tiers must be listed by rising playerLevel. With tiers at
// 1, 5 and 10, level 7 ends on the tier of 5; level 0 reaches none and keeps the zeros of a
// default tier.
DecorationShopData::EntryLimit DecorationShopData::Entry::TierAt(int level) const {
  EntryLimit reached;
  for (const EntryLimit& tier : limits) {
    if (tier.playerLevel <= level) reached = tier;
  }
  return reached;
}

void DecorationUnlockByQuest::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::GetId); }

void BoostUpData::Entry::Describe(Columns& column) {
  column(boostUpType, "boostUpType");
  column(cost, "cost");
  column(durationInSecond, "durationInSecond");
  column(cooldownInSecond, "cooldownInSecond");
  column(percentAfterDiscount, "percentAfterDiscount");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

void BoostUpData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::boostUpType); }

}  // namespace Com::Orvan::Vode::Csv
