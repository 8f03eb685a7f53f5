// Finding, counting and listing the player's buildings on an island. A record lives in one of two places: the building
// component holds what the player owns on the home island, and each island's own state holds what came with that
// island. The lists that ask what a building's next level needs are in buildings/domain/player_building_extension.h.
#pragma once

#include <vector>

#include "buildings/domain/state/player_building_in_map.h"

namespace Com::Orvan::Vode::Building {

namespace PlayerBuildingExtension {

// On the home island the component is asked first.
Shared<PlayerBuildingInMap> GetBuilding(int mapId, Cell position);
Shared<PlayerBuildingInMap> GetBuildingInHome(Cell position);
void RemoveBuilding(int mapId, Cell position);

// On the island that is shown.
Shared<PlayerBuildingInMap> GetBuilding(Cell position);
// The code that refuses a request which needs an idle building, or SUCCESS.
int ValidateIdle(const Shared<PlayerBuildingInMap>& building);

}  // namespace PlayerBuildingExtension

namespace PlayerBuildingCountExtension {

int GetBuildingLimit(int type);
// The component's buildings of that kind, at any level.
int CountBuildingInHome(int type);
// The island's buildings of that kind that have reached at least that id.
int CountBuilding(int mapId, int type);
// Placed and stored copies together.
int CountDecoration(int type);

}  // namespace PlayerBuildingCountExtension

namespace PlayerBuildingGetExtension {

using Buildings = std::vector<Shared<PlayerBuildingInMap>>;

// The component's buildings on the home island, and none on another.
Buildings GetBuildingsOwnedOn(int mapId);
// Those of the island's own state.
Buildings GetBuildingsNativeTo(int mapId);

// The buildings of `first` and then of `second` that pass `test`, each in its own order.
template <class Test>
Buildings Select(const Buildings& first, const Buildings& second, Test test) {
  Buildings selected;
  for (const Buildings* buildings : {&first, &second}) {
    std::ranges::copy_if(*buildings, std::back_inserter(selected),
                         [&](const auto& building) { return test(*building); });
  }
  return selected;
}

// The crafting buildings that are past their foundation.
Buildings GetCraftingBuilding(int mapId);

}  // namespace PlayerBuildingGetExtension

}  // namespace Com::Orvan::Vode::Building
