// Animals, crops, dishes, and the limits on fields and dining tables.
#pragma once

#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode::Csv {

struct AnimalData {
  struct Entry {
    int animalType = 0;
    int cooldown = 0;        // Seconds between feedings.
    int animalFoodType = 0;  // The item of which it eats one.
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// The animals that the player receives at a level.
struct AnimalLevelData {
  struct Entry {
    int level = 0;
    int animalType = 0;
    int numberAnimal = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct PlantData : IDurationHolder {
  struct Entry {
    int itemType = 0;
    int timeInSeconds = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  int GetDuration(int type) const override { return data.GetOrDefault(type).timeInSeconds; }

  OrderedMap<int, Entry> data;
};

// An item is a food exactly when it has a row here.
struct FoodData {
  struct Entry {
    int type = 0;
    Resource reward;  // The energy that eating it gives.

    void Describe(Columns& column);
    void Check(const Place& place) const;
  };

  // Only the rows that are kept are checked: a later row of a dish replaces an earlier one first.
  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct FoodConfig {
  struct Entry {
    int foodEnergyLimit = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry Config;
};

// At a level without a row, the field's own BuildingData limit holds.
struct FieldData {
  struct Entry {
    int playerLevel = 0;
    int fieldLimit = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct DiningTableData {
  struct Entry {
    int buildingType = 0;
    int slotLimit = 0;  // The dishes that it holds.

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

}  // namespace Com::Orvan::Vode::Csv
