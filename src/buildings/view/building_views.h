// The components of the buildings on the island, and which template each kind of building is made from.
#pragma once

#include <string_view>

namespace Game::Scripts::Buildings {

void RegisterBuildingViews();

// The template that a building of that id is made from, which the island asks for (IslandLinks::BuildingPattern).
std::string_view GetBuildingPattern(int type);

}  // namespace Game::Scripts::Buildings
