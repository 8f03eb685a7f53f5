/*
 * Computes how far along a tween is, and separately the point at a given progress on a curve
 * through points. Most shapes are written once, and Reversed and Mirrored derive the other forms
 * from them.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <numbers>

namespace Hearth::Engine {
namespace {

constexpr float Overshoot = 1.70158f;

float Quad(float time) { return time * time; }
float Cubic(float time) { return time * time * time; }
// Negative until `time` passes Overshoot / (Overshoot + 1), about 0.63, and 1 at the end.
float Back(float time) { return time * time * ((Overshoot + 1) * time - Overshoot); }

// Four parabolas, each a quarter as high as the one before.
float Falling(float time) {
  constexpr float Span = 2.75f;
  // Neighbouring arcs meet at 1, so there is no jump: at 1 / Span the second gives 0.25 + 0.75.
  const auto arc = [time](float centre, float depth) { return Quad(Span * time - centre) + 1 - depth; };
  if (time < 1 / Span) return arc(0, 1);
  if (time < 2 / Span) return arc(1.5f, 1.0f / 4);
  if (time < 2.5f / Span) return arc(2.25f, 1.0f / 16);
  return arc(2.625f, 1.0f / 64);
}

float Reversed(float (*curve)(float), float time) { return 1 - curve(1 - time); }
float Mirrored(float (*curve)(float), float time) {
  // The halves meet at 0.5 because each curve used here is 1 at 1. Quad at 0.75 gives 1 - 0.25 / 2
  // = 0.875.
  return time < 0.5f ? curve(2 * time) / 2 : 1 - curve(2 - 2 * time) / 2;
}

// Needs a point after `span`. Where a neighbour beyond the ends is lacking, the end point takes
// its place.
Vec3 PointOnSpan(std::span<const Vec3> points, size_t span, float t) {
  const Vec3 a = points[span > 0 ? span - 1 : 0];
  const Vec3 b = points[span];
  const Vec3 c = points[span + 1];
  const Vec3 d = points[std::min(span + 2, points.size() - 1)];
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

float Evaluate(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return time;
    case Ease::InQuad: return Quad(time);
    case Ease::OutQuad: return Reversed(Quad, time);
    case Ease::InOutQuad: return Mirrored(Quad, time);
    case Ease::InOutSine: return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
    case Ease::OutCubic: return Reversed(Cubic, time);
    case Ease::InBack: return Back(time);
    case Ease::OutBack: return Reversed(Back, time);
    case Ease::InOutBack: return Mirrored(Back, time);
    case Ease::InBounce: return Reversed(Falling, time);
    case Ease::OutBounce: return Falling(time);
  }
  return time;
}

// `points` must not be empty. Lengths are straight distances between points, not measured along
// the curve.
Vec3 PointOnCurve(std::span<const Vec3> points, float progress) {
  if (progress >= 1) return points.back();
  float total = 0;
  for (size_t span = 0; span + 1 < points.size(); ++span) total += glm::distance(points[span], points[span + 1]);
  float left = std::max(progress, 0.0f) * total;
  for (size_t span = 0; span + 1 < points.size(); ++span) {
    const float length = glm::distance(points[span], points[span + 1]);
    // With spans of 3 and 1, progress 0.875 leaves 3.5, then 0.5: halfway along the second. A span
    // of no length is never chosen, so nothing is divided by 0.
    if (left < length) return PointOnSpan(points, span, left / length);
    left -= length;
  }
  return points.back();
}

}  // namespace Hearth::Engine
