/*
 * Measures how much room resources take and checks it against the limits that the player's
 * buildings give. Foods and other items are counted apart: the ItemUtils sums give the amounts,
 * and the two validators set such an amount against the matching limit.
 */
#include "kernel/domain/items/item_limits.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"

namespace Com::Orvan::Vode {

int64_t ItemUtils::GetNumberItem(const Resource& resource) {
  // Foods are left out here because GetNumberFood() counts them for the dining table.
  if (!resource.IsItem() || IsFood(resource.resourceId)) return 0;
  // Slots depend on the item: 5 of one whose inventorySlot is 2 need 10.
  return Counts::Multiply(resource.resourceNumber,
                          VodeLoader::GetCsv<Csv::ItemData>().data.GetOrDefault(resource.resourceId).inventorySlot);
}

int64_t ItemUtils::GetNumberItem(const std::vector<Resource>& resources) {
  int64_t slots = 0;
  for (const Resource& resource : resources) slots = Counts::Add(slots, GetNumberItem(resource));
  return slots;
}

int64_t ItemUtils::GetNumberFood(const std::vector<Resource>& resources) {
  int64_t number = 0;
  for (const Resource& resource : resources) {
    if (IsFood(resource.resourceId)) number = Counts::Add(number, resource.resourceNumber);
  }
  return number;
}

float ItemEnergyValueUtils::GetEnergyValue(int itemType, int itemNumber) {
  return VodeLoader::GetCsv<Csv::ItemData>().data.GetOrDefault(itemType).energyValue * static_cast<float>(itemNumber);
}

// Expects slots, as GetNumberItem() gives them, not a count of items. GetInventoryCapacity() is
// the used side of the sum: with 48 used of 50, adding 2 fits and 3 does not, while 0 passes even
// at 52.
int ItemResourceService::ValidateNumberItemAdd(int64_t numberAdd) const {
  const bool fits =
      numberAdd == 0 || Player::Item().GetInventoryCapacity() + numberAdd <= Player::Building().GetInventoryLimit();
  return fits ? LogicCode::SUCCESS : LogicCode::ITEM_INVENTORY_FULL;
}

int ItemResourceService::ValidateNumberFoodAdd(int64_t numberAdd) const {
  const bool fits =
      numberAdd == 0 || Player::Item().GetNumberFood() + numberAdd <= Player::Building().GetFoodSlotLimit();
  return fits ? LogicCode::SUCCESS : LogicCode::FOOD_DINING_TABLE_FULL;
}

}  // namespace Com::Orvan::Vode
