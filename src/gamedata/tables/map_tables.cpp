/*
 * Loads the tables of islands, of the obstacles and dynamite on them, and of the links between
 * cells, and finds rows in them. Describe names the columns of a row, and Convert stores the rows
 * in a map by key, in a list, or as one record. Two of the Converts also check their rows against
 * each other, which can be done just when the whole sheet is in. Lookups that return a pointer
 * give null when nothing matches, and the pointer leads into the table's own storage, so it must
 * not outlive a reload.
 */
#include "gamedata/tables/map_tables.h"

#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

void MapData::MapCharacterEntry::Describe(Columns& column) {
  column(characterId, "characterId");
  column(characterPosX, "characterPosX");
  column(characterPosY, "characterPosY");
}

void MapData::Entry::Describe(Columns& column) {
  column(mapId, "mapId");
  column(levelRequirement, "levelRequirement");
  // The two quest columns have names unlike their fields: one quest opens the island and the other
  // deletes it.
  column(questRequirement, "open_questId");
  column(questDeleteMap, "delete_questId");
  column.Rows(characters);
}

const MapData::MapCharacterEntry* MapData::Entry::GetCharacterById(int characterId) const {
  return FindRow(characters, [&](const MapCharacterEntry& row) { return row.characterId == characterId; });
}

void MapData::Convert(Sheet& sheet) {
  data = sheet.Rows<Entry>();
  // Exactly one row may have the home id, so a sheet without it fails as well as one that repeats
  // it. GetHomeMap relies on this to find its row.
  if (std::ranges::count(data, HomeMapId, &Entry::mapId) != 1)
    sheet.Whole().Fail("Data is not valid: More than one main map");
}

const MapData::Entry* MapData::GetMapById(int mapId) const {
  return FindRow(data, [&](const Entry& row) { return row.mapId == mapId; });
}

void FootprintTable::Entry::Describe(Columns& column) {
  column(type, "type");
  column(width, "width");
  column(depth, "depth");
}

// Shared by the fog and the two plain obstacle tables that derive from this one; each fills its
// own map.
void FootprintTable::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::type); }

void ObstacleMaterialData::Entry::Describe(Columns& column) {
  column(type, "type");
  column(width, "width");
  column(depth, "depth");
  column(typeAfterExploit, "typeAfterExploit");
  column(weight, "weight");
  column(intervalBetweenRespawn, "intervalBetweenRespawn");
  column(cost, "cost");
  column(rewards, "reward_{0}");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

void ObstacleMaterialData::Convert(Sheet& sheet) {
  sheet.Keyed(data, &Entry::type);
  itemObstacleMapping = IndexByReward<int>(data, &Resource::resourceId);
  // A separate pass over the stored rows, because typeAfterExploit may name a type that stands
  // further down the sheet.
  for (const auto& [type, row] : data) {
    if (row.typeAfterExploit < 1) continue;
    const Entry* after = data.Find(row.typeAfterExploit);
    if (!after) {
      // Fail must not return here, as `after` is dereferenced just below.
      sheet.Whole().Fail(
          fmt::format("Obstacle material typeAfterExploit={0} is not found in type={1}", row.typeAfterExploit, type));
    }
    // What is left must fit in the cells of what was cleared, and each side is compared by itself.
    // A 2x2 obstacle may leave a 1x2 or another 2x2, but not a 1x3, though that covers fewer
    // cells.
    if (after->width > row.width || after->depth > row.depth) {
      sheet.Whole().Fail(
          fmt::format("Obstacle material typeAfterExploit={0} is larger than type={1}", after->type, type));
    }
  }
}

// The key is the string that GetId gives for a row, not a column of its own.
void ObstacleUnlockByQuest::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::GetId); }

void ObstacleRegenData::Entry::Describe(Columns& column) {
  column(type, "type");
  column(groundType, "groundType");
  column(intervalBetweenRegen, "intervalBetweenRegen");
  column(maxRegenNumber, "maxRegenNumber");
  column(levelRequirement, "levelRequirement");
}

void ObstacleRegenData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::type); }

void ObstacleRegenAreaData::AreaEntry::Describe(Columns& column) {
  column(id, "id");
  column(minX, "minX");
  column(minY, "minY");
  column(maxX, "maxX");
  column(maxY, "maxY");
}

void ObstacleRegenAreaData::Entry::Describe(Columns& column) {
  column(mapId, "mapId");
  column.Rows(areas);
}

// Keeps one record, the first; its areas are nested rows within it.
void ObstacleRegenAreaData::Convert(Sheet& sheet) { config = sheet.First<Entry>(); }

void DynamiteData::Entry::Describe(Columns& column) {
  column(type, "type");
  column(energy, "energy");
  column(isInShop, "isInShop");
  column(isDailyFree, "isDailyFree");
  column.Unchecked(cost, "cost");
}

void DynamiteData::Convert(Sheet& sheet) { sheet.Unique(data, &Entry::type); }

void TelepointData::Entry::Describe(Columns& column) {
  column(mapId, "mapId");
  column(buildingType, "buildingType");
  column(buildingPosX, "buildingPosX");
  column(buildingPosY, "buildingPosY");
  column(firstPointX, "firstPointX");
  column(firstPointY, "firstPointY");
  column(secondPointX, "secondPointX");
  column(secondPointY, "secondPointY");
}

void TelepointData::Convert(Sheet& sheet) { data = sheet.Rows<Entry>(); }

// Ignores the building's type, so if two rows share a map and a cell, the earlier one is returned.
// The rows stay in a list because no single field identifies a link.
const TelepointData::Entry* TelepointData::GetTelepoint(int mapId, Cell position) const {
  return FindRow(data, [&](const Entry& row) { return row.mapId == mapId && row.BuildingPosition() == position; });
}

// For a caller that knows what stands on the cell: a building of another type there gives null,
// where the shorter overload would still find the link.
const TelepointData::Entry* TelepointData::GetTelepoint(int mapId, int buildingType, Cell position) const {
  return FindRow(data, [&](const Entry& row) {
    return row.mapId == mapId && row.buildingType == buildingType && row.BuildingPosition() == position;
  });
}

}  // namespace Com::Orvan::Vode::Csv
