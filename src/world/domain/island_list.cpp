/*
 * Builds the list of islands from the map table, the player's progress and the open event. Story
 * and event islands are gathered separately, both through CellOf, and CreateCellIslandData then
 * joins them. Order is made by where each cell is inserted; nothing is sorted afterwards.
 */
#include "world/domain/island_list.h"

#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/map_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/analytics/event_log.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/domain/state/player_map.h"

namespace Com::Orvan::Vode::Map {
namespace {

IslandCellData CellOf(const Csv::MapData::Entry& row) {
  const int level = row.levelRequirement.levelNumber;
  const int questId = row.questRequirement.questId;
  // A requirement that is met becomes 0 for the level or -1 for the quest, the values that
  // IsUnlocked accepts. A row that needs level 12 keeps 12 for a player at level 9.
  return {.mapId = row.mapId,
          .currentLocate = row.mapId == CurrentIsland::Id(),
          .levelRequire = PlayerRequirementUtils::IsLevelEnough(level) ? 0 : level,
          .questIdRequire = PlayerRequirementUtils::IsQuestDone(questId) ? -1 : questId};
}

std::vector<IslandCellData> CreateCellStoryIslandData() {
  const int64_t now = TimeExtension::TimeInSeconds(TimeManager::Time());
  std::vector<IslandCellData> cells;
  for (const auto& row : VodeLoader::GetCsv<Csv::MapData>().data) {
    if (MapUtils::GetMapType(row.mapId) == MapType::EVENT_MAP) continue;
    IslandCellData cell = CellOf(row);
    if (const int64_t* mark = Player::Map().MapDeleted.Find(row.mapId)) {
      cell.deleteTime = *mark + MapConstant::EXIST_TIME_BEFORE_REMOVE;
      // At exactly deleteTime the island is still listed; one second later it is left out.
      if (now > cell.deleteTime) continue;
    }
    // Inserting at the front reverses the table: rows 1, 2, 3 become 3, 2, 1.
    cells.insert(cells.begin(), cell);
  }
  return cells;
}

std::vector<IslandCellData> CreateCellEventIslandData() {
  const auto event = Singleton::Of<Manager::OpenEventLookup>().Find();
  const auto* config = event ? VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(event->Type) : nullptr;
  if (!config) return {};

  std::vector<IslandCellData> cells;
  for (const int mapId : config->mapList) {
    const auto* row = VodeLoader::GetCsv<Csv::MapData>().GetMapById(mapId);
    if (!row) continue;
    const IslandCellData cell = CellOf(*row);
    // Locked islands go to the front, which reverses them, and unlocked ones to the end in config
    // order. With A locked, B unlocked and C locked the result is C, A, B.
    cells.insert(cell.IsUnlocked() ? cells.end() : cells.begin(), cell);
  }
  return cells;
}

}  // namespace

std::vector<IslandCellData> CreateCellIslandData() {
  std::vector<IslandCellData> cells = CreateCellStoryIslandData();
  const std::vector<IslandCellData> eventCells = CreateCellEventIslandData();
  // An empty list has no last element to step back to, hence the test. Story cells 3, 2, 1 and
  // event cells 8, 9 give 3, 2, 8, 9, 1.
  cells.insert(cells.empty() ? cells.end() : std::prev(cells.end()), eventCells.begin(), eventCells.end());
  return cells;
}

}  // namespace Com::Orvan::Vode::Map
