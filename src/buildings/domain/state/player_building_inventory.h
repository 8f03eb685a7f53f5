// The player's building component: what the player owns on the home island, and the decorations kept in storage.
#pragma once

#include "buildings/domain/state/player_building_in_map.h"
#include "kernel/base/base_player_component.h"

namespace Com::Orvan::Vode::Building {

struct PlayerBuildingInStorage {
  void Describe(Fields& field);

  int Type = 0;
  int Number = 0;
};

class PlayerBuildingInventory : public BasePlayerComponent {
 public:
  void Describe(Fields& field);

  // Throws when the cell is taken.
  void AddBuildingToHome(Cell cell, Shared<PlayerBuildingInMap> building);
  void RemoveBuildingFromHome(Cell cell) { BuildingInMap.erase(cell); }
  Shared<PlayerBuildingInMap> GetBuildingInHome(Cell cell) const { return BuildingInMap.GetOrDefault(cell); }

  // Only decorations are ever stored; any other id is ignored.
  int CountBuildingInStorage(int type) const { return BuildingInStorage.GetOrDefault(type).Number; }
  void AddBuildingToStorage(int type);
  void RemoveBuildingFromStorage(int type);
  void SetBuildingInStorage(PlayerBuildingInStorage entry);

  // The caps that buildings raise. One under upgrade counts with its current id.
  int GetEnergyLimit() const;
  int GetInventoryLimit() const;
  int GetFoodEnergyLimit() const;
  int GetFoodSlotLimit() const;

  OrderedMap<Cell, Shared<PlayerBuildingInMap>> BuildingInMap;
  OrderedMap<int, PlayerBuildingInStorage> BuildingInStorage;
};

}  // namespace Com::Orvan::Vode::Building
