/*
 * Holds the player's items as one stack for each type, with the quantities worked out by Counts.
 * The changing methods edit the map directly and save nothing themselves. The food queries return
 * copies, so editing a result leaves the inventory alone.
 */
#include "kernel/domain/state/player_item_inventory.h"

#include "foundation/json/fields.h"
#include "gamedata/item_ids.h"
#include "gamedata/tables/item_tables.h"

namespace Com::Orvan::Vode {

void PlayerItem::Describe(Fields& field) {
  field.Required(Type, "type", "0");
  field.Required(Number, "number", "1");
  // Checked only on reading, so that a stored number outside the range is corrected before any
  // rule uses it.
  if (field.IsReading() && Counts::ToHeld(Number) != Number) {
    Log::Warning("A saved stack of item {}, {}, is outside what the game holds", Type, Number);
    Number = Counts::ToHeld(Number);
  }
}

void PlayerItemInventory::Describe(Fields& field) {
  BasePlayerComponent::Describe(field);
  // The same map is described in two forms: under "item", keyed by the Type of each entry, and
  // under "0" as the map itself.
  field.RequiredKeyed(Item, "item", Fields::None, std::mem_fn(&PlayerItem::Type));
  field.Required(Item, Fields::None, "0");
}

// Adding 0 of an item not held leaves an entry with number 0, which is why CloneFoods filters
// again.
void PlayerItemInventory::AddItem(int type, int64_t number) {
  Item.Replace(type, {type, Counts::Add(GetItem(type), number)});
}

// Removing an item that is not held does nothing. Taking 5 from a stack of 5 erases the entry, and
// GetItem then reads 0.
void PlayerItemInventory::RemoveItem(int type, int64_t number) {
  PlayerItem* item = Item.Find(type);
  if (!item) return;
  item->Number = Counts::Subtract(item->Number, number);
  if (item->Number == 0) Item.erase(type);
}

void PlayerItemInventory::SetItem(int type, int64_t number) {
  if (number > 0) Item.Replace(type, {type, Counts::ToHeld(number)});
  if (number == 0) Item.erase(type);
}

// Sums number times slots: 3 items of 2 slots and 4 of 1 slot take 10.
int64_t PlayerItemInventory::GetInventoryCapacity() const {
  const auto& rows = VodeLoader::GetCsv<Csv::ItemData>().data;
  int64_t slots = 0;
  for (const auto& [type, item] : Item) {
    slots = Counts::Add(slots, Counts::Multiply(item.Number, rows.GetOrDefault(type).inventorySlot));
  }
  return slots;
}

std::vector<PlayerItem> PlayerItemInventory::GetFood() const {
  std::vector<PlayerItem> foods = Item.Values();
  std::erase_if(foods, [](const PlayerItem& item) { return !ItemUtils::IsFood(item.Type); });
  return foods;
}

std::vector<PlayerItem> PlayerItemInventory::CloneFoods() const {
  std::vector<PlayerItem> foods = GetFood();
  std::erase_if(foods, [](const PlayerItem& food) { return food.Number < 1; });
  return foods;
}

int64_t PlayerItemInventory::GetNumberFood() const {
  int64_t number = 0;
  for (const PlayerItem& food : GetFood()) number = Counts::Add(number, food.Number);
  return number;
}

}  // namespace Com::Orvan::Vode
