// Lets the player set the Slider on its node.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace Hearth::Engine {

class SliderHandle : public PointerHandler {
 public:
  bool TakesDrag(const Touch&) const override { return true; }
  void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
  void OnDrag(const Touch& touch) override;
};

}  // namespace Hearth::Engine
