// What a building's id says about it: origin * 1000 + level * 10 + step. The origin names the building across its
// levels, and at level 0 it is still a foundation. The lookups that need the player are in buildings/domain.
#pragma once

#include <string>
#include <string_view>

namespace Com::Orvan::Vode::Csv {
class IDurationHolder;
}

namespace Com::Orvan::Vode::Building {

// An _END id is the first one outside its range.
namespace BuildingConstant {
inline constexpr std::string_view UPGRADE = "upgrade";
inline constexpr std::string_view CONSTRUCT = "construct";
inline constexpr std::string_view MOVE = "move";
inline constexpr int DEFAULT_CRAFTING_SLOT = 3;
inline constexpr int FIELD_ID = 20000010;
inline constexpr int INDUCTION_COOKTOP_ID = 21201000;
inline constexpr int MERCHANT_BUTLER_ID = 21701010;
inline constexpr int MERCHANT_SHIP_ID = 21702010;
inline constexpr int ORDER_BOARD_ID = 21704010;
inline constexpr int SHOP_ITEM_PACK = 33100000;
inline constexpr int BUILDING_NUMBER_LEVEL = 1000;
inline constexpr int BUILDING_LEVEL_INTERVAL = 10;
inline constexpr int BUILDING_CRAFT_START_ID = 21200000;
inline constexpr int BUILDING_DINING_START_ID = 21100000;
inline constexpr int BUILDING_DINING_END_ID = 21100060;
inline constexpr int BUILDING_STORAGE_START_ID = 21300000;
inline constexpr int BUILDING_DECORATE_START_ID = 21400000;
inline constexpr int BUILDING_ENERGY_START_ID = 21500000;
inline constexpr int BUILDING_MATERIAL_START_ID = 21600000;
inline constexpr int BUILDING_EXCHANGE_START_ID = 21700000;
inline constexpr int BUILDING_PASSABLE_1 = 20001000;
inline constexpr int BUILDING_PASSABLE_1_END = 21000000;
inline constexpr int BUILDING_PASSABLE_2 = 21800000;
inline constexpr int BUILDING_PASSABLE_2_END = 22000000;
inline constexpr int BUILDING_HEARTH_START_ID = 21201000;
inline constexpr int BUILDING_HEARTH_END_ID = 21201999;
inline constexpr int BUILDING_STORAGE_PREMIUM_ORIGIN_ID = 21305;
inline constexpr int DYNAMITE_IN_SHOP_ORIGIN_ID = 34001;
inline constexpr int BUILDING_KITCHEN_TABLE_START_ID = 21206001;
inline constexpr int BUILDING_KITCHEN_TABLE_END_ID = 21206999;
inline constexpr int BUILDING_GAME_HOUSE = 21308010;
}  // namespace BuildingConstant

namespace BuildingUtils {

using namespace BuildingConstant;

constexpr int GetBuildingOriginId(int id) { return id / BUILDING_NUMBER_LEVEL; }
constexpr int GetFoundationLevel(int id) { return id % BUILDING_NUMBER_LEVEL; }
constexpr int GetBuildingLevel(int id) { return GetFoundationLevel(id) / BUILDING_LEVEL_INTERVAL; }
constexpr int GetBuildingConstructingLevel(int id) { return id % BUILDING_LEVEL_INTERVAL; }
constexpr int GetFoundationIdWithLevel(int id, int level) {
  return GetBuildingOriginId(id) * BUILDING_NUMBER_LEVEL + level;
}
constexpr int GetBuildingIdWithLevel(int id, int level) {
  return GetFoundationIdWithLevel(id, level * BUILDING_LEVEL_INTERVAL);
}

constexpr bool IsInRange(int id, int start, int end) { return id >= start && id < end; }
constexpr bool IsField(int id) { return id == FIELD_ID; }
constexpr bool IsFoundationBuilding(int id) { return GetFoundationLevel(id) < BUILDING_LEVEL_INTERVAL; }
constexpr bool IsCraftBuilding(int id) { return IsInRange(id, BUILDING_CRAFT_START_ID, BUILDING_STORAGE_START_ID); }
constexpr bool IsKitchenBuilding(int id) {
  return IsInRange(id, BUILDING_HEARTH_START_ID, BUILDING_HEARTH_END_ID) ||
         IsInRange(id, BUILDING_KITCHEN_TABLE_START_ID, BUILDING_KITCHEN_TABLE_END_ID);
}
constexpr bool IsDiningTable(int id) { return IsInRange(id, BUILDING_DINING_START_ID, BUILDING_DINING_END_ID); }
constexpr bool IsStorageBuilding(int id) {
  return IsInRange(id, BUILDING_STORAGE_START_ID, BUILDING_DECORATE_START_ID);
}
constexpr bool IsDecoratorBuilding(int id) {
  return IsInRange(id, BUILDING_DECORATE_START_ID, BUILDING_ENERGY_START_ID);
}
constexpr bool IsBuildingResource(int id) {
  return IsInRange(id, BUILDING_ENERGY_START_ID, BUILDING_EXCHANGE_START_ID);
}
constexpr bool IsBrokenBuilding(int id) {
  return IsBuildingResource(id) && !IsFoundationBuilding(id) && GetBuildingConstructingLevel(id) != 0;
}
constexpr bool IsMerchantBuilding(int id) { return id == MERCHANT_BUTLER_ID || id == MERCHANT_SHIP_ID; }
constexpr bool IsDynamiteInShop(int id) { return GetBuildingOriginId(id) == DYNAMITE_IN_SHOP_ORIGIN_ID; }
constexpr bool IsPassableBuilding(int id) {
  return IsInRange(id, BUILDING_PASSABLE_1, BUILDING_PASSABLE_1_END) ||
         IsInRange(id, BUILDING_PASSABLE_2, BUILDING_PASSABLE_2_END);
}

// Whether the id has an ItemData row that names a basket.
bool IsBasketInShop(int itemId);
// The last level of its kind, or the last step of its foundation. False without a construction row.
bool IsBuildingMaxLevel(int id);
// What an upgrade or a repair leads to; the last level leads to itself.
int GetNextBuildingId(int id);
// The seconds that a recipe or a crop takes at a building, after the building's bonus.
int GetCraftingInterval(int buildingType, int craftingId, const Csv::IDurationHolder& data);

}  // namespace BuildingUtils

namespace BuildingDataUtils {

// The key of a cell in the tables that hold rules for single cells.
std::string GetMappingKey(int mapId, int posX, int posY);

}  // namespace BuildingDataUtils

}  // namespace Com::Orvan::Vode::Building

namespace Com::Orvan::Vode {
namespace BuildingConstant = Building::BuildingConstant;
namespace BuildingDataUtils = Building::BuildingDataUtils;
namespace BuildingUtils = Building::BuildingUtils;
}  // namespace Com::Orvan::Vode
