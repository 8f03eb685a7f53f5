/*
 * Holds the placed buildings by cell and the stored decorations by type, and works out the
 * player's caps from them. Changes to storage that add or set go through one setter, which filters
 * what may be kept. The caps are not cached: each call sums table columns over the placed
 * buildings, so adding or removing one takes effect at the next call.
 */
#include "buildings/domain/state/player_building_inventory.h"

#include "foundation/json/fields.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Com::Orvan::Vode::Building {

namespace {

// The sum of one column over the buildings that have a row in the table.
template <class Table>
int SumOf(const PlayerBuildingInventory& inventory, int Table::Entry::* column) {
  int sum = 0;
  for (const auto& [cell, building] : inventory.BuildingInMap) {
    // Each placed building counts, so two of one type add the column twice.
    if (const auto* row = VodeLoader::GetCsv<Table>().data.Find(building->Type)) sum += row->*column;
  }
  return sum;
}

// Bonus points are held as kinds of money, so the caps read them from the player's money.
int PointsOf(int moneyType) { return static_cast<int>(Player::Money().GetMoney(moneyType)); }

}  // namespace

void PlayerBuildingInStorage::Describe(Fields& field) {
  field.Required(Type, "type", "0");
  field.Required(Number, "number", "1");
}

void PlayerBuildingInventory::Describe(Fields& field) {
  BasePlayerComponent::Describe(field);
  // The key is the building's own position, so a position changed without moving the map entry
  // would leave the two at odds.
  field.RequiredKeyed(BuildingInMap, "map", "0", [](const auto& building) { return building->GetPosition(); });
  if (field.IsReading() && field.GetForm() == Form::Device) {
    // Each entry of the device's list is restored as if it were set: of a repeated type the later entry wins, and a
    // negative number or a type that is no decoration is passed over.
    std::vector<PlayerBuildingInStorage> entries;
    field.Required(entries, "storage", "1");
    // The setter only replaces single types, so without this, types missing from the list would
    // survive the reading.
    BuildingInStorage.clear();
    for (const PlayerBuildingInStorage& entry : entries) SetBuildingInStorage(entry);
  } else {
    field.RequiredKeyed(BuildingInStorage, "storage", "1", [](const auto& entry) { return entry.Type; });
  }
}

// The cell is not compared with the building's own position. The caller must pass the same one,
// since Describe takes the key from the building.
void PlayerBuildingInventory::AddBuildingToHome(Cell cell, Shared<PlayerBuildingInMap> building) {
  if (!BuildingInMap.emplace(cell, std::move(building)).second) {
    throw std::logic_error(fmt::format("A building already stands on {}", cell));
  }
}

void PlayerBuildingInventory::AddBuildingToStorage(int type) {
  // An absent type counts as 0, so its first copy is stored as 1. The setter drops ids that are no
  // decoration.
  SetBuildingInStorage({type, CountBuildingInStorage(type) + 1});
}

void PlayerBuildingInventory::RemoveBuildingFromStorage(int type) {
  auto* entry = BuildingInStorage.Find(type);
  // Going from 2 to 1 keeps the entry, and from 1 to 0 erases it. The setter accepts a number of
  // 0, and such an entry is erased as well.
  if (entry && --entry->Number <= 0) BuildingInStorage.erase(type);
}

void PlayerBuildingInventory::SetBuildingInStorage(PlayerBuildingInStorage entry) {
  if (entry.Number >= 0 && BuildingUtils::IsDecoratorBuilding(entry.Type)) BuildingInStorage.Replace(entry.Type, entry);
}

// With a default of 100, 5 points and two buildings of 10 each, the limit is 125.
int PlayerBuildingInventory::GetEnergyLimit() const {
  return VodeLoader::GetCsv<Csv::DefaultAccountConfig>().Config.defaultMaxEnergy +
         PointsOf(MoneyType::MAX_ENERGY_POINT) +
         SumOf<Csv::BuildingData>(*this, &Csv::BuildingData::Entry::buildingMaxEnergyBonus);
}

int PlayerBuildingInventory::GetInventoryLimit() const {
  return VodeLoader::GetCsv<Csv::DefaultAccountConfig>().Config.defaultMaxStorage + PointsOf(MoneyType::STORAGE_POINT) +
         SumOf<Csv::BuildingData>(*this, &Csv::BuildingData::Entry::buildingMaxStorageBonus);
}

int PlayerBuildingInventory::GetFoodEnergyLimit() const {
  return VodeLoader::GetCsv<Csv::FoodConfig>().Config.foodEnergyLimit;
}

// Only buildings with a dining table row count, so the limit is 0 without one.
int PlayerBuildingInventory::GetFoodSlotLimit() const {
  return SumOf<Csv::DiningTableData>(*this, &Csv::DiningTableData::Entry::slotLimit);
}

}  // namespace Com::Orvan::Vode::Building
