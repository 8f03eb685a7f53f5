/*
 * Builds a transform from position, angle and scale, and inverts one.
 */
#include "engine/scene/geometry.h"

namespace Hearth::Engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = X.x * Y.y - Y.x * X.y;
  if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
  // The old origin must map to zero: with scale 2 and origin (6, 0), the inverse's origin is (-3,
  // 0).
  inverse.Origin = -inverse.ApplyToVector(Origin);
  return inverse;
}

}  // namespace Hearth::Engine
