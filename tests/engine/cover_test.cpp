#include <random>

#include "engine/assets/texture.h"
#include "engine/render/cover.h"
#include "gtest/gtest.h"

namespace Hearth::Engine {
namespace {

// A unit square about its pivot, its ink an octagon, opaque in the middle half.
Sprite Cloud() {
  return {.Size = Vec2(PixelsPerUnit),
          .Pivot = Vec2(PixelsPerUnit / 2),
          .Outline = {{0.3f, 0}, {0.7f, 0}, {1, 0.3f}, {1, 0.7f}, {0.7f, 1}, {0.3f, 1}, {0, 0.7f}, {0, 0.3f}},
          .Core = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}}};
}

bool IsInside(const std::vector<Vec2>& convex, Vec2 point) {
  bool hasLeft = false, hasRight = false;
  for (size_t i = 0; i < convex.size(); ++i) {
    const Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
    const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    hasLeft |= side > 1e-6f, hasRight |= side < -1e-6f;
  }
  return !(hasLeft && hasRight);
}

TEST(CoverTest, OnlyAnOpaqueCoreOverAPictureHidesAnyOfIt) {
  const Sprite cloud = Cloud();
  Sprite clear = cloud;
  clear.Core.clear();
  const PlacedPicture under{&cloud, {0, 0}};
  EXPECT_FALSE(UncoveredParts(under, {}));
  const PlacedPicture far{&cloud, {5, 0}};
  EXPECT_FALSE(UncoveredParts(under, std::span(&far, 1))) << "too far to reach it";
  const PlacedPicture glass{&clear, {0, 0}, 3};
  EXPECT_FALSE(UncoveredParts(under, std::span(&glass, 1))) << "it shows through what has no core";
  const PlacedPicture big{&cloud, {0.1f, 0}, 3};
  const auto none = UncoveredParts(under, std::span(&big, 1));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty()) << "a core twice as wide hides all of it";
}

// Anywhere that no core covers, the picture's ink is still drawn, and most of what the cores cover is not.
TEST(CoverTest, WhatNoCoreHidesIsDrawnAndLittleElse) {
  const Sprite cloud = Cloud();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> offset(-1, 1), scale(0.8f, 1.8f);
  for (int round = 0; round < 20; ++round) {
    const PlacedPicture under{&cloud, {0, 0}, scale(random)};
    std::vector<PlacedPicture> over;
    for (int i = 0; i < 6; ++i) over.push_back({&cloud, {offset(random), offset(random)}, scale(random)});
    const auto parts = UncoveredParts(under, over);
    ASSERT_TRUE(parts);
    const Bounds box = under.Box();
    int hiddenButDrawn = 0, hidden = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 60; ++x) {
        const Vec2 unit = (Vec2(x, y) + 0.5f) / 60.0f;
        if (!IsInside(cloud.Outline, unit)) continue;
        const Vec2 world = box.Min + unit * box.Size();
        const bool isHidden = std::ranges::any_of(
            over, [&](const PlacedPicture& o) { return IsInside(cloud.Core, (world - o.Box().Min) / o.Box().Size()); });
        const bool isDrawn = std::ranges::any_of(*parts, [&](const auto& part) { return IsInside(part, unit); });
        if (!isHidden) {
          EXPECT_TRUE(isDrawn) << "round " << round << " leaves out " << unit.x << ", " << unit.y;
        } else {
          ++hidden;
          hiddenButDrawn += isDrawn;
        }
      }
    }
    EXPECT_LE(hiddenButDrawn, hidden / 3 + 40) << "round " << round;
    for (const auto& part : *parts) {
      for (const Vec2 corner : part)
        EXPECT_TRUE(IsInside(cloud.Outline, corner + 0.5f * (Vec2(0.5f) - corner) * 1e-3f));
    }
  }
}

}  // namespace
}  // namespace Hearth::Engine
