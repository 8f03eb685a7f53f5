// A colour over the whole box except for a round hole, through which touches pass. Attributes: color, softness.
#pragma once

#include <optional>
#include <string_view>
#include "engine/ui/graphic.h"

namespace Hearth::Engine {

class Dimmer : public Graphic {
 public:
  // In the node's space. A radius of 0 leaves no hole.
  Vec2 HoleCenter{0};
  float HoleRadius = 0;

  void Draw(DrawList& list, const Bounds& box) override;
  bool Covers(Vec2 point) const override { return glm::distance(point, HoleCenter) >= HoleRadius; }

 protected:
  void Read(const Attributes& read) override;

 private:
  float _softness = 24;
};

}  // namespace Hearth::Engine
