/*
 * Decides whether the player may put down one more field or decoration, and where a new building
 * starts. The two Check functions test the count or the means first and look for room only after
 * that; no value means that one of these failed. They search through FieldPosFinder beside the
 * cell placed last, while TutorialFinder hands a world position to NearestBuildablePosFinder.
 */
#include "world/domain/placement_finders.h"

#include <algorithm>
#include <array>

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "world/domain/current_island.h"
#include "world/domain/island_buildings.h"
#include "world/domain/position_finders.h"

namespace Com::Orvan::Vode::Map {
namespace {

using Building::ConstructionSource;
namespace Count = Building::PlayerBuildingCountExtension;

// Position is a place in the world, not a cell; FindFirst converts it.
struct Spot {
  int BuildingType;
  Vec2 Position;
};

constexpr std::array<Spot, 11> FixedSpots{{
    {21000001, {-14.5f, 4.5f}},
    {21201010, {-15, 2.25f}},
    {21202001, {-7.5f, 4.5f}},
    {21203001, {-4, 2.75f}},
    {21204001, {-6, 1.75f}},
    {21205001, {-6, 3.25f}},
    {21301001, {-8.5f, 0}},
    {21302001, {-6.5f, -1}},
    {21303001, {-10.5f, 1}},
    {21501001, {-9, 5.75f}},
    {21601001, {-11.5f, 6.5f}},
}};

std::optional<Cell> FirstCellBeside(int buildingType, Cell position) {
  // FieldPosFinder lists the neighbour towards -x first, so repeated placements run on in that
  // direction while there is room.
  const std::vector<Cell> cells = FieldPosFinder::Find(buildingType, position);
  return cells.empty() ? std::nullopt : std::optional(cells.front());
}

bool HasAnotherDecoration(const Csv::DecorationShopData::Entry& row, ConstructionSource source) {
  // One from the storage needs neither money nor a place under the shop's limits.
  if (source == ConstructionSource::Storage) return Player::Building().CountBuildingInStorage(row.type) > 0;
  if (source != ConstructionSource::DecorationInShop) return false;

  const int owned = Count::CountDecoration(row.type);
  const int level = Player::Money().Level;
  // Free ones skip the money test. With a free limit of 1 and a limit of 3, owning 0 passes at
  // once, owning 1 or 2 passes only if the player can pay, and owning 3 fails.
  if (owned < row.GetFreeLimit(level)) return true;
  const bool canPay =
      row.costs.empty() || row.costs.front().resourceNumber <= Player::Money().GetMoney(row.costs.front().resourceId);
  return canPay && owned < row.GetLimit(level);
}

}  // namespace

std::optional<Cell> FieldFinder::CheckFieldSpawn(int buildingType, Cell previousTilemapPos) {
  if (Count::CountBuilding(CurrentIsland::Id(), buildingType) >= Count::GetBuildingLimit(buildingType)) return {};
  return FirstCellBeside(buildingType, previousTilemapPos);
}

std::optional<Cell> DecorationFinder::CheckDecorationSpawn(int buildingType, Cell previousTilemapPos,
                                                           ConstructionSource constructionSource) {
  const auto* row = VodeLoader::GetCsv<Csv::DecorationShopData>().data.Find(buildingType);
  if (!row || !HasAnotherDecoration(*row, constructionSource)) return {};
  return FirstCellBeside(buildingType, previousTilemapPos);
}

Vec2 TutorialFinder::GetBuildingPosition(int buildingType, Vec2 cameraPosition) {
  const auto* spot = std::ranges::find(FixedSpots, buildingType, &Spot::BuildingType);
  return spot == FixedSpots.end() ? cameraPosition : spot->Position;
}

Cell TutorialFinder::FindNearestValidBuildable(int buildingType, Vec2 cameraPosition) {
  return NearestBuildablePosFinder::FindFirst(buildingType, GetBuildingPosition(buildingType, cameraPosition));
}

}  // namespace Com::Orvan::Vode::Map
