// The curves along which a tween travels.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace Hearth::Engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InOutSine,
  OutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
};

// How far along a tween is at `time`, from 0 to 1. The Back curves overshoot in between.
float Evaluate(Ease ease, float time);

// The point at `progress` on the Catmull-Rom curve through `points`, each span taking a share in proportion to its
// length so that the speed is roughly even.
Vec3 PointOnCurve(std::span<const Vec3> points, float progress);

}  // namespace Hearth::Engine
