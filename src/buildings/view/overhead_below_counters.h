// Keeps what stands over a roof, such as the bubble of an upgrade, clear of the player's counters at the top of the
// main screen: where the camera would put it under them, it comes down over the roof by as much, and goes back up as
// the camera moves away.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts::Buildings {

// On a world canvas; what it keeps clear is the canvas's first rect.
class OverheadBelowCounters : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace Game::Scripts::Buildings
