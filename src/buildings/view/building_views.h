// The components of the buildings on the island, and which template each kind of building is made from.
#pragma once

#include <string_view>

namespace Game::Scripts::Buildings {

void RegisterBuildingViews();

// For a building whose kind no other feature provides.
std::string_view GetBuildingPattern(int type);

}  // namespace Game::Scripts::Buildings
