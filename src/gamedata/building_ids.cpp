/*
 * Answers the questions about building ids that need the game's tables, on top of the pure
 * arithmetic in the header.
 */
#include "gamedata/building_ids.h"

#include <fmt/format.h>

#include "engine/core/math.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tile_ids.h"

namespace Com::Orvan::Vode::Building {

bool BuildingUtils::IsBasketInShop(int itemId) {
  const auto* item = VodeLoader::GetCsv<Csv::ItemData>().data.Find(itemId);
  // The range leaves out its end, so DYNAMITE itself is no basket.
  return item && IsInRange(item->basketType, TileType::BASKET, TileType::DYNAMITE);
}

bool BuildingUtils::IsBuildingMaxLevel(int id) {
  return VodeLoader::GetCsv<Csv::BuildingConstructionData>().IsBuildingMaxLevel(id);
}

// A broken 21501021 is repaired to 21501020, at the same level. A foundation goes step by step,
// 21201003 to 21201004, and from its last step to level 1, 21201010. A finished 21201030 goes to
// 21201040.
int BuildingUtils::GetNextBuildingId(int id) {
  const int level = GetBuildingLevel(id);
  if (IsBrokenBuilding(id)) return GetBuildingIdWithLevel(id, level);
  const bool isLast = IsBuildingMaxLevel(id);
  if (IsFoundationBuilding(id)) return isLast ? GetBuildingIdWithLevel(id, 1) : id + 1;
  return GetBuildingIdWithLevel(id, isLast ? level : level + 1);
}

int BuildingUtils::GetCraftingInterval(int buildingType, int craftingId, const Csv::IDurationHolder& data) {
  const auto* building = VodeLoader::GetCsv<Csv::CraftingBuildingData>().data.Find(buildingType);
  const float bonus = building ? building->bonusSpeed : 0;
  const auto duration = static_cast<float>(data.GetDuration(craftingId));
  // A bonus of 0.25 turns 100 seconds into 75. A negative bonus counts as none, so it never
  // lengthens the wait.
  return Hearth::Engine::TruncateToInt(duration - std::max(bonus * duration, 0.0f));
}

std::string BuildingDataUtils::GetMappingKey(int mapId, int posX, int posY) {
  return fmt::format("{0}_{1}_{2}", mapId, posX, posY);
}

}  // namespace Com::Orvan::Vode::Building
