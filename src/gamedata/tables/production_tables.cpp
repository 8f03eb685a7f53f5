/*
 * Loads the tables for animals, crops, dishes and the limits on fields and dining tables. They are
 * keyed maps, except FoodConfig, which is a single row. FoodData alone loads in two passes, since
 * its rows are checked only after replacements are settled.
 */
#include "gamedata/tables/production_tables.h"

#include <map>

#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

void AnimalData::Entry::Describe(Columns& column) {
  column(animalType, "animalType");
  column(cooldown, "cooldown");
  column(animalFoodType, "animalFoodType");
  column(rewards, "reward_{0}");
}

void AnimalData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::animalType); }

void AnimalLevelData::Entry::Describe(Columns& column) {
  column(level, "level");
  column(animalType, "animalType");
  column(numberAnimal, "numberAnimal");
}

// Keyed by level alone, so a level holds one entry and thus one type of animal.
void AnimalLevelData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::level); }

void PlantData::Entry::Describe(Columns& column) {
  column(itemType, "itemType");
  column(timeInSeconds, "timeInSeconds");
}

void PlantData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::itemType); }

void FoodData::Entry::Describe(Columns& column) {
  column(type, "type");
  // Read without a check, because Convert calls Check later on the rows that remain.
  column.Unchecked(reward, "reward");
}

void FoodData::Convert(Sheet& sheet) {
  std::map<int, Place> places;
  sheet.ForEach<Entry>([&](Entry row, const Place& place) {
    // Emplace leaves an existing key alone, so the old place must be erased first. If dish 7 has
    // two rows, an error then points at the second, which is the one in data.
    places.erase(row.type);
    places.emplace(row.type, place);
    data.Replace(row.type, std::move(row));
  });
  for (const auto& [type, row] : data) row.Check(places.at(type));
}

void FoodData::Entry::Check(const Place& place) const {
  if (!reward.IsMoney(MoneyType::ENERGY)) {
    place.Fail(fmt::format("Food eat reward can't have any other reward except energy, type = {0}", type));
  }
  ResourceValidatorService::ValidateResource(reward, place);
}

void FoodConfig::Entry::Describe(Columns& column) { column(foodEnergyLimit, "foodEnergyLimit"); }

void FoodConfig::Convert(Sheet& sheet) { Config = sheet.First<Entry>(); }

void FieldData::Entry::Describe(Columns& column) {
  column(playerLevel, "playerLevel");
  column(fieldLimit, "fieldLimit");
}

void FieldData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::playerLevel); }

void DiningTableData::Entry::Describe(Columns& column) {
  column(buildingType, "buildingType");
  column(slotLimit, "slotLimit");
}

void DiningTableData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::buildingType); }

}  // namespace Com::Orvan::Vode::Csv
