// On the building's node.
#pragma once

#include <optional>
#include "engine/camera/touch_picking.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Buildings {

class BuildingPickable : public Pickable {
 public:
  bool CanDrag() const override;
};

}  // namespace Game::Scripts::Buildings
