// Boxes and transforms in the plane, with y up and angles in degrees anticlockwise.
#pragma once

#include "engine/core/math.h"

namespace Hearth::Engine {

struct Bounds {
  Vec2 Min{0};
  Vec2 Max{0};

  static Bounds Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) / 2.0f; }
  // `fraction` runs from (0, 0) at Min to (1, 1) at Max.
  Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
  }
  bool Overlaps(const Bounds& other) const {
    return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y;
  }
  Bounds Union(const Bounds& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
  Bounds Intersection(const Bounds& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

  bool operator==(const Bounds&) const = default;
};

// Where one space's axes and origin lie in another.
struct Affine {
  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin{0};

  // Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

  Vec2 Apply(Vec2 point) const {
    return {X.x * point.x + Y.x * point.y + Origin.x, X.y * point.x + Y.y * point.y + Origin.y};
  }
  Vec2 ApplyToVector(Vec2 vector) const { return {X.x * vector.x + Y.x * vector.y, X.y * vector.x + Y.y * vector.y}; }
  // The upright box around the transformed one. Here, since culling asks it of every picture in view.
  Bounds Apply(const Bounds& box) const {
    const Vec2 center = Apply(box.Center());
    const Vec2 half = glm::abs(box.Size()) / 2.0f;
    const Vec2 reach = glm::abs(X) * half.x + glm::abs(Y) * half.y;
    return {center - reach, center + reach};
  }
  // A transform that collapses the plane has none; its inverse sends every point to the origin.
  Affine Inverse() const;
  Vec2 Scale() const { return {glm::length(X), glm::length(Y)}; }

  // Applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.X), ApplyToVector(inner.Y), Apply(inner.Origin)};
  }
};

}  // namespace Hearth::Engine
