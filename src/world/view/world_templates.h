// The island's components, and the templates of everything on it that is addressed by its id.
#pragma once

#include <string>

namespace Game::Scripts {

void RegisterWorldViews();

// The template of an obstacle, a piece of fog or a building. All baskets on the ground share one.
std::string AddressOfMapObject(int type);

}  // namespace Game::Scripts
