/*
 * Covers its box with a colour, by way of the dimmer shape when the hole has a radius and as a
 * plain box otherwise.
 */
#include "engine/ui/dimmer.h"

#include <algorithm>
#include "engine/render/draw_list.h"
#include "engine/scene/attributes.h"

namespace Hearth::Engine {

void Dimmer::Read(const Attributes& read) {
  read(Color, "color");
  read(_softness, "softness");
}

void Dimmer::Draw(DrawList& list, const Bounds& box) {
  if (HoleRadius > 0) {
    list.DrawDimmer(box, HoleCenter, HoleRadius, _softness, Color);
  } else {
    list.DrawBox(box, Color);
  }
}

}  // namespace Hearth::Engine
