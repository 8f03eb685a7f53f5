// MapService's regrowth: cleared obstacles come back near the player's buildings and along the shore.
#include <optional>

#include "buildings/domain/state/player_building_inventory.h"
#include "engine/core/random.h"
#include "gamedata/tables/map_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "world/domain/current_island.h"
#include "world/domain/graph_extension.h"
#include "world/domain/map_service.h"
#include "world/domain/map_utils.h"
#include "world/domain/tile_rules.h"

namespace Com::Orvan::Vode::Map {
namespace {

constexpr int RegionTries = 5;
// Bounds are given as origin and size, so this covers x from -11 to -6 and y from -12 to 12.
// ShortShore continues above it, with y from 13 to 24, and shares no cell with it.
constexpr CellBounds LongShore{{-11, -12}, {6, 25}};
constexpr CellBounds ShortShore{{-10, 13}, {2, 12}};
constexpr float LongShoreChance = 0.8f;

std::vector<Cell> GetWalkableOrEmptyInRegion(Cell space, Cell center) {
  constexpr int Radius = MapConstant::FINDING_RADIUS;
  // The square reaches Radius cells to each side of the center: a radius of 3 would give 7 by 7
  // cells.
  std::vector<Cell> cells = CellBounds{center - Cell{Radius, Radius}, {2 * Radius + 1, 2 * Radius + 1}}.Cells();
  std::erase_if(cells, [space](Cell cell) { return !TileUtils::IsBuildable(space, cell); });
  return cells;
}

std::vector<Cell> GetWalkableOrEmptyOnSeaside(Cell space) {
  // One shore is drawn per call, the long one about four times in five. If it has no room, the
  // other is not tried.
  std::vector<Cell> cells = (Random::Value() < LongShoreChance ? LongShore : ShortShore).Cells();
  std::erase_if(cells, [space](Cell cell) { return !TileUtils::IsWalkableAndEmpty(space, cell); });
  return cells;
}

// The ground kind decides where to look: the shore for WALKABLE_NON_BUILDABLE, the surroundings of
// an owned building for WALKABLE_BUILDABLE. Any other kind yields no cell, so that type does not
// grow.
std::optional<Cell> GetObjectRegenPosition(int type, int groundType) {
  const int kind = TileUtils::GetGroundType(groundType);
  const Cell space = MapUtils::GetSpace(type);
  std::vector<Cell> candidates;
  if (kind == GroundType::WALKABLE_NON_BUILDABLE) {
    candidates = GetWalkableOrEmptyOnSeaside(space);
  } else if (kind == GroundType::WALKABLE_BUILDABLE) {
    const std::vector<Cell> centers = Player::Building().BuildingInMap.Keys();
    // Tries random buildings until one has room around it; the same one may be drawn twice.
    // Without buildings the loop is skipped, since there is nothing to pick from.
    for (int i = 0; i < RegionTries && candidates.empty() && !centers.empty(); ++i) {
      candidates = GetWalkableOrEmptyInRegion(space, Random::Pick(centers));
    }
  }
  return candidates.empty() ? std::nullopt : std::optional(Random::Pick(candidates));
}

bool IsDue(const Csv::ObstacleRegenData::Entry& row, const ObstacleRegen* regen, DateTime now) {
  if (!PlayerRequirementUtils::IsLevelEnough(row.levelRequirement.levelNumber)) return false;
  // A type without a record is due at once. With an interval of 3600 and a maximum of 3, a type
  // that last grew 3600 seconds ago is due with two positions on record, but not with three.
  return !regen || (now - regen->LastRegenTime >= std::chrono::seconds(row.intervalBetweenRegen) &&
                    std::ssize(regen->Positions) < row.maxRegenNumber);
}

}  // namespace

std::vector<MapObject> MapService::RegenMapObject(int mapId) {
  // The grid updated below belongs to the loaded island, so a request for another one grows
  // nothing.
  if (!CurrentIsland::IsLoaded() || CurrentIsland::Id() != mapId) return {};
  const auto island = CurrentIsland::State();
  const DateTime now = TimeManager::Time();

  std::vector<MapObject> grown;
  for (const auto& [type, row] : VodeLoader::GetCsv<Csv::ObstacleRegenData>().data) {
    if (!IsDue(row, island->MapObjectRegens.Find(type), now)) continue;
    const std::optional<Cell> cell = GetObjectRegenPosition(type, row.groundType);
    // The record is left untouched, so the type is still due at the next call.
    if (!cell) continue;

    ObstacleRegen& regen = island->MapObjectRegens[type];
    regen.Type = type;
    // Each type grows at most one object per call, and the interval restarts from now, so
    // intervals missed in the meantime are not made up.
    regen.LastRegenTime = now;
    regen.Positions.push_back(*cell);
    island->AddMapObject(type, *cell);
    grown.push_back({type, *cell});
    GraphExtension::ExportAddedObstacle(grown.back());
  }
  return grown;
}

}  // namespace Com::Orvan::Vode::Map
