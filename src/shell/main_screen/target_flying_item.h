// Where flying rewards land: a counter's icon or a button.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Game::Scripts::UI {

class TargetFlyingItem : public Component {
 public:
  // Bumps its node.
  virtual void DoScale();

 private:
  Tween _bump;
};

}  // namespace Game::Scripts::UI
