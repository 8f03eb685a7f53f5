/*
 * Checks the island maps together with the tables that give meaning to the ids on them.
 * CheckIslands loads the map of every MapData row whose file exists and checks it on its own, then
 * goes on to telepoints and obstacles. The loaded maps are kept in one collection, because the
 * quest actions checked last are compared with what stands on the quest's island. FootprintOf ties
 * the parts together: it turns an id into a size from the table of its kind, and an empty size
 * means that the id has no row.
 */
#include "engine/core/content.h"
#include "engine/tilemap/tiled_map.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "gamedata/tile_ids.h"
#include "report.h"

namespace Hearth::Pack {

namespace {

using Islands = std::map<int, TiledMap>;

// The path is relative to Content::Root(), and the same text names the file in reports.
std::string FileOf(int mapId) { return fmt::format("islands/{}.tmx", mapId); }

template <class Table>
Cell SizeIn(int type) {
  const auto* row = RowsOf<Table>().Find(type);
  return row ? Cell{row->width, row->depth} : Cell{};
}

// (0, 0) for an id without a row.
Cell FootprintOf(int type) {
  switch (TileUtils::GetTileType(type)) {
    case TileType::BUILDING: return SizeIn<BuildingData>(type);
    case TileType::OBSTACLE_INTERACTABLE: return SizeIn<ObstacleInteractableData>(type);
    case TileType::OBSTACLE_NON_INTERACTABLE: return SizeIn<ObstacleNonInteractableData>(type);
    case TileType::OBSTACLE_MATERIALS: return SizeIn<ObstacleMaterialData>(type);
    case TileType::FOG: return SizeIn<FogData>(type);
    // Dynamite must be listed in DynamiteData, but its size comes from the BuildingData row with
    // the same id.
    case TileType::DYNAMITE: return RowsOf<DynamiteData>().contains(type) ? SizeIn<BuildingData>(type) : Cell{};
    default: return {};
  }
}

// The ids on those layers, by cell.
std::map<Cell, int> ObjectsOf(const TiledMap& island, std::initializer_list<const char*> layers) {
  std::map<Cell, int> objects;
  for (const char* name : layers) {
    const Tilemap layer = island.GetLayer(name);
    for (const Cell cell : island.Bounds.Cells()) {
      // A later layer replaces an earlier one at the same cell. The copy into a string gives atoi
      // the terminated text it needs, and text that is not a number becomes 0.
      if (layer.HasTile(cell)) objects[cell] = std::atoi(std::string(layer.GetTile(cell)).c_str());
    }
  }
  return objects;
}

void CheckIsland(Report& report, const MapData::Entry& row, const TiledMap& island) {
  const Subject subject = report.Row<MapData>(row.mapId);
  subject.HasSoundRequirements(row);
  subject.HasPicture("atlas_icon_island", fmt::format("icon_island_{}", row.mapId));
  subject.HasText("island", fmt::format("island_name_{}", row.mapId));
  subject.HasText("island", fmt::format("island_desc_{}", row.mapId));
  for (const auto& character : row.characters) subject.Names<CharacterData>(character.characterId);

  // Each layer is read by itself, so an id cannot be hidden by another at the same cell of a later
  // layer.
  for (const char* layer : {"objects", "buildings", "fog_on_top", "fog_in_between"}) {
    for (const auto& [cell, type] : ObjectsOf(island, {layer})) {
      report.In(FileOf(row.mapId)).Require(FootprintOf(type) != Cell{}, "{} at {} has no row", type, cell);
    }
  }
}

// Of ground that can be built on, and of everything that the island starts with, the building itself included.
bool IsClear(const TiledMap& island, int type, Cell position) {
  // Since the building's own starting place counts as taken, a move that overlaps it fails: a
  // building of 2 by 2 at (0, 0) cannot go to (1, 0).
  const auto objects = ObjectsOf(island, {"objects", "buildings"});
  const Tilemap ground = island.GetLayer("ground");
  // An object is stored under one cell but covers its whole footprint, so each cell is tested
  // against every footprint and not just looked up in the map.
  return std::ranges::all_of(CellBounds{position, FootprintOf(type)}.Cells(), [&](Cell cell) {
    return ground.GetTile(cell) == std::to_string(GroundType::WALKABLE_BUILDABLE) &&
           std::ranges::none_of(objects, [cell](const auto& object) {
             return CellBounds{object.first, FootprintOf(object.second)}.Contains(cell);
           });
  });
}

// Whether the quest comes no earlier than `earlier` in its unlock chain, and the level that the chain has asked for.
std::pair<bool, int> LookBack(int questId, int earlier) {
  // An `earlier` below 1 means that no quest is required, which counts as passed from the start.
  bool isPassed = earlier < 1;
  int level = 1;
  // The limit on steps ends the walk if the unlock rows form a loop. A chain without repeats needs
  // at most one step for each row and one more for a last quest that has no row.
  for (size_t steps = 0; questId > 0 && steps <= RowsOf<QuestUnlockData>().size(); ++steps) {
    // The test comes before the step back, so the quest itself counts as passed too. If quest 7
    // asks for level 4 and quest 5, and quest 5 asks for level 6 and no quest, then looking back
    // from 7 for 5 gives true and 6.
    isPassed |= questId == earlier;
    const auto unlock = RowsOf<QuestUnlockData>().GetOrDefault(questId);
    level = std::max(level, unlock.levelRequirement.levelNumber);
    questId = unlock.questIdUnlockRequirement;
  }
  return {isPassed, level};
}

void CheckGrantedUpgrade(const Subject& subject, int questId, int type) {
  const int nextType = BuildingUtils::GetNextBuildingId(type);
  const auto* next = subject.Names<BuildingData>(nextType);
  const auto* step = subject.Names<BuildingConstructionData>(nextType);
  if (!next || !step) return;
  // The upgrade's own quest and level requirements must already be met through the unlock chain of
  // the quest that grants it.
  const auto [isQuestDone, level] = LookBack(questId, next->questRequirement.questId);
  subject.Require(isQuestDone && level >= next->levelRequirement.levelNumber, "{} is still locked by then", nextType);
  for (const Resource& cost : step->costs) subject.Names<ItemBuyCostData>(cost.resourceId);
}

void CheckQuestAction(const Subject& subject, const QuestData::Entry& quest, const BuildingData::Entry& building,
                      const BuildingActionOnQuest::ActionEntry& action, const TiledMap& island) {
  using namespace BuildingActionOnQuestType;
  const int kind = action.action_type;
  // Other kinds of action have nothing to check against the map.
  if (kind != AUTO_UPGRADE && kind != AUTO_MOVE && kind != AUTO_DELETE) return;
  const Cell position{action.posX, action.posY};
  // An empty cell gives 0, because operator[] adds a zero entry to the temporary map. Origins are
  // compared below, so another level of the same building at that cell is accepted.
  const int standing = ObjectsOf(island, {"objects", "buildings"})[position];
  subject.Require(BuildingUtils::GetBuildingOriginId(standing) == BuildingUtils::GetBuildingOriginId(building.type),
                  "{} does not stand at {} of the quest's island", building.type, position);
  // An upgrade leaves here, so the rule about buildings that the player owns binds only moves and
  // removals.
  if (kind == AUTO_UPGRADE) return CheckGrantedUpgrade(subject, quest.questId, building.type);

  subject.Require(!building.isAddToPlayer, "a quest cannot move or remove a building that the player owns");
  const Cell destination{action.destinationX, action.destinationY};
  // The destination matters only for a move, and a removal passes whatever it holds.
  subject.Require(kind != AUTO_MOVE || IsClear(island, building.type, destination), "{} is not clear", destination);
}

void CheckQuestActions(Report& report, const Islands& islands) {
  report.Each<BuildingActionOnQuest>([&](const Subject& subject, const auto& row) {
    const auto* quest = RowsOf<QuestData>().Find(row.questRequirement.questId);
    // Without the quest or its loaded map there is nothing to compare the actions with.
    if (!quest || !islands.contains(quest->mapId)) return;
    for (const auto& [type, entry] : row.buildings) {
      const auto* building = subject.Names<BuildingData>(type);
      if (!building) continue;
      for (const auto& action : entry.action)
        CheckQuestAction(subject, *quest, *building, action, islands.at(quest->mapId));
    }
  });
}

// Clearing pays its energy in experience, and in goods worth no less than this share of it. A find of the story, which
// has no worth, is left alone.
constexpr float LeastWorthPerEnergy = 0.75f;

void GivesTheWorthOfItsEnergy(const Subject& subject, const ObstacleMaterialData::Entry& obstacle) {
  if (!obstacle.IsExploitByEnergy()) return;
  float worth = 0;
  for (const Resource& reward : obstacle.rewards) {
    const auto number = static_cast<float>(reward.resourceNumber);
    // One item without worth ends the check for the whole obstacle, whatever its other rewards
    // are.
    if (reward.IsItem() && WorthOf(reward.resourceId) <= 0) return;
    if (reward.IsItem()) worth += WorthOf(reward.resourceId) * number;
    // Energy counts one for one and gems at WorthPerGem, while other kinds of money add nothing to
    // the sum.
    if (reward.IsMoney(MoneyType::ENERGY)) worth += number;
    if (reward.IsMoney(MoneyType::GEM)) worth += WorthPerGem * number;
  }
  const auto energy = static_cast<float>(obstacle.cost.resourceNumber);
  // An obstacle that costs 20 energy must give at least 15: six items worth 2.5 each just pass.
  subject.Require(worth >= LeastWorthPerEnergy * energy,
                  "clearing it costs {} energy and gives goods worth {:.1f}, under three quarters of it", energy,
                  worth);
}

void CheckObstacles(Report& report) {
  const auto hasPicture = [](const Subject& subject, const auto& row) {
    subject.HasPicture("atlas_map_obstacle", fmt::format("om_{}", row.type));
  };
  report.Each<ObstacleNonInteractableData>(hasPicture);
  report.Each<FogData>(hasPicture);
  report.Each<ObstacleMaterialData>([&](const Subject& subject, const auto& row) {
    hasPicture(subject, row);
    subject.HasText("obstacle", std::to_string(row.type));
    // What is left after clearing may be of any kind that FootprintOf knows, so it is looked up by
    // footprint and not in one table.
    subject.Require(row.typeAfterExploit < 1 || FootprintOf(row.typeAfterExploit) != Cell{}, "{} has no row",
                    row.typeAfterExploit);
    GivesTheWorthOfItsEnergy(subject, row);
  });
  report.Each<ObstacleRegenData>(
      [](const Subject& subject, const auto& row) { subject.Names<ObstacleMaterialData>(row.type); });
  report.Each<ObstacleUnlockByQuest>([](const Subject& subject, const auto& row) { subject.NamesIsland(row.mapId); });
}

}  // namespace

void CheckIslands(Report& report) {
  Islands islands;
  for (const auto& row : RowsOf<MapData>()) {
    // An island without a file is reported here and never enters `islands`, which is how the quest
    // actions know to pass over it.
    if (!report.Row<MapData>(row.mapId).Require(Content::Exists(FileOf(row.mapId)), "there is no {}",
                                                FileOf(row.mapId)))
      continue;
    // The assignment keeps the map in `islands` and hands that stored map to the check.
    CheckIsland(report, row, islands[row.mapId] = TiledMap::Load(Content::Root() / FileOf(row.mapId)));
  }
  for (const auto& row : RowsOf<TelepointData>()) {
    const Subject subject = report.Row<TelepointData>(row.buildingType);
    subject.NamesIsland(row.mapId);
    const auto* building = subject.Names<BuildingData>(row.buildingType);
    subject.Require(!building || !building->isAddToPlayer, "a telepoint's building cannot be the player's");
  }
  CheckObstacles(report);
  // This has to follow the loading loop above, as it reads the maps collected there.
  CheckQuestActions(report, islands);
}

}  // namespace Hearth::Pack
