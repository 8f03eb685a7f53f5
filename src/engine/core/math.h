// Vectors, and the float-to-integer conversions whose edge cases the rules depend on.
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <limits>

namespace Hearth::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// Drops the fraction. A value out of range clamps and not-a-number gives 0, where a plain cast is undefined.
template <class Integer = int>
constexpr Integer TruncateToInt(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

}  // namespace Hearth::Engine
