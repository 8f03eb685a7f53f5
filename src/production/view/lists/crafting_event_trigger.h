// The row of a workshop's slots, at which a dragged recipe is aimed.
#pragma once

#include "production/view/lists/drop_area.h"

namespace Game::Scripts {

class CraftingEventTrigger : public DropArea {};

}  // namespace Game::Scripts
