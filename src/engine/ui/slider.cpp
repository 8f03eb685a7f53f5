/*
 * Keeps the fill and the knob on one value, which is read back from the image after it is set.
 */
#include "engine/ui/slider.h"

#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

namespace Hearth::Engine {

void Slider::Read(const Attributes& read) { read(_value, "value"); }

void Slider::Bind(Binder& bind) {
  bind(_fill, "fill");
  bind.Optional(_knob, "knob");
}

void Slider::SetFill(float value) {
  _fill->SetFill(value);
  _value = _fill->Fill();
  if (!_knob) return;
  Placement& knob = _knob->EditPlacement();
  knob.Anchor.x = _value;
  // Puts the knob's centre, not its edge, on the anchor.
  knob.Pivot = Vec2(0.5f);
}

}  // namespace Hearth::Engine
