// What draws inside a Rect. A node has at most one.
#pragma once

#include "engine/render/color.h"
#include "engine/ui/rect.h"

namespace Hearth::Engine {

class DrawList;

class Graphic : public Widget {
 public:
  // Multiplies a picture; for text, the colour of the letters.
  Engine::Color Color;

  float Alpha() const { return Color.A; }
  void SetAlpha(float alpha) { Color.A = alpha; }

  virtual void Draw(DrawList& list, const Bounds& box) = 0;
  // False where a touch falls through, in the node's space.
  virtual bool Covers(Vec2) const { return true; }

  virtual bool HasNaturalSize() const { return false; }
  virtual float NaturalWidth() { return 0; }
  virtual float NaturalHeight(float /*width*/) { return 0; }
};

}  // namespace Hearth::Engine
