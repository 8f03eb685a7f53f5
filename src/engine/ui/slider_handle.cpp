/*
 * Turns the finger's place across the box into a fraction for the node's Slider, then reports the
 * value that the slider kept.
 */
#include "engine/ui/slider_handle.h"

#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Hearth::Engine {

void SliderHandle::OnDrag(const Touch& touch) {
  const Bounds box = GetRect().LocalBounds();
  auto& slider = *Ref(GetNode().Get<Slider>());
  slider.SetFill((GetRect().ScreenToLocal(touch.Position).x - box.Min.x) / box.Size().x);
  slider.Changed.Invoke(slider.Fill());
}

}  // namespace Hearth::Engine
