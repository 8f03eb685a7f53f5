// The touch shape of something that stands on a footprint: the footprint's diamond, raised to the picture's height.
#pragma once

#include "engine/camera/collider.h"
#include "foundation/prelude.h"

namespace Game::Scripts {

// Its node stands on the centre of the anchor cell. Attributes: footprint (width and depth in cells), height.
class FootprintCollider : public Collider {
 protected:
  void Read(const Attributes& read) override;
};

}  // namespace Game::Scripts
