// The place in the plant modal at which a dragged seed is aimed.
#pragma once

#include "production/view/lists/drop_area.h"

namespace Game::Scripts {

class PlantEventTrigger : public DropArea {};

}  // namespace Game::Scripts
