// The island's components, and the templates of everything on it that is addressed by its id.
#pragma once

#include <string>
#include <string_view>

namespace Game::Scripts {

void RegisterWorldViews();

// The template of an obstacle, a piece of fog or a building. All baskets on the ground share one.
std::string AddressOfMapObject(int type);

// Which template a building of that id is made from. The buildings' views know their kinds and set it as they register;
// until then every building is made from "building".
using BuildingPatternOf = std::string_view (*)(int type);
void SetBuildingPatterns(BuildingPatternOf patternOf);

}  // namespace Game::Scripts
