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

// A unit square about its pivot, opaque all over.
Sprite Slab() {
  const std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  return {.Size = Vec2(PixelsPerUnit), .Pivot = Vec2(PixelsPerUnit / 2), .Outline = square, .Core = square};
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

// Two slabs side by side over a cloud, the left one's right edge at `meet - overlap / 2` and the right one's left edge
// at `meet + overlap / 2`: together they hide it all only where they overlap, which no square of the grid needs one of
// them alone for.
TEST(CoverTest, CoresHideTogetherWhatNeitherHidesAlone) {
  const Sprite cloud = Cloud(), slab = Slab();
  struct Case {
    float Meet, Overlap;
    bool IsAllHidden;
  };
  // A square of the grid is 1/16 of the cloud wide; 0.03 is inside the ninth, and the gap of 0.02 too.
  for (const auto& [meet, overlap, isAllHidden] :
       {Case{0.03f, 0.01f, true}, Case{0.0f, 0.001f, true}, Case{0.03f, -0.02f, false}, Case{0.0f, -0.001f, false}}) {
    const float scale = 1.2f, half = scale / 2;
    const std::vector<PlacedPicture> over = {{&slab, {meet + overlap / 2 - half, 0}, scale},
                                             {&slab, {meet - overlap / 2 + half, 0}, scale}};
    for (const PlacedPicture& one : over) {
      const auto parts = UncoveredParts({&cloud, {0, 0}}, std::span(&one, 1));
      ASSERT_TRUE(parts);
      EXPECT_FALSE(parts->empty()) << "neither hides all of it alone, meeting at " << meet;
    }
    const auto parts = UncoveredParts({&cloud, {0, 0}}, over);
    ASSERT_TRUE(parts);
    if (isAllHidden) {
      EXPECT_TRUE(parts->empty()) << "meeting at " << meet;
      continue;
    }
    // Through the gap the cloud shows, and only there.
    const float gap = 0.5f + meet;
    const auto isDrawn = [&](float x) {
      return std::ranges::any_of(*parts, [&](const auto& part) { return IsInside(part, {x, 0.5f}); });
    };
    EXPECT_TRUE(isDrawn(gap)) << "meeting at " << meet;
    EXPECT_FALSE(isDrawn(gap - 0.15f) || isDrawn(gap + 0.15f)) << "meeting at " << meet;
  }
}

TEST(CoverTest, AGridCoversABoxOnlyWhereTheCoresLeaveNoGap) {
  const Sprite slab = Slab(), cloud = Cloud();
  CoverGrid grid;
  const Bounds across{{-0.9f, -0.19f}, {0.9f, 0.19f}};
  EXPECT_FALSE(grid.Covers(across)) << "an empty grid covers nothing";
  grid.Add({&slab, {-0.5f, 0}});
  grid.Add({&slab, {0.52f, 0}});
  EXPECT_TRUE(grid.Covers({{-0.9f, -0.4f}, {-0.1f, 0.4f}}));
  EXPECT_FALSE(grid.Covers(across)) << "a gap of 0.02 between them";
  grid.Add({&cloud, {0, 0}});
  EXPECT_TRUE(grid.Covers(across)) << "a third core over the gap";
  EXPECT_FALSE(grid.Covers({{-0.9f, -0.19f}, {1.2f, 0.19f}})) << "past the slab on the right";
  EXPECT_FALSE(grid.Covers({{-0.9f, -0.19f}, {0.9f, 0.6f}})) << "past the cores' tops";

  const uint64_t version = grid.Version();
  EXPECT_FALSE(grid.HasChangedSince(version, across));
  grid.Uncover(Bounds{{-0.5f, -0.5f}, {0.5f, 0.5f}});
  EXPECT_TRUE(grid.HasChangedSince(version, across));
  EXPECT_FALSE(grid.HasChangedSince(version, {{5, 5}, {6, 6}})) << "far from the change";
  EXPECT_FALSE(grid.Covers({{-0.9f, -0.4f}, {-0.1f, 0.4f}})) << "what the cloud's box met is uncovered";
  EXPECT_TRUE(grid.Covers({{-0.95f, -0.4f}, {-0.6f, 0.4f}})) << "the rest is kept";
  grid.Add({&slab, {-0.5f, 0}});
  grid.Add({&slab, {0.52f, 0}});
  EXPECT_FALSE(grid.Covers(across)) << "the gap is back without the cloud";
  grid.Add({&slab, {40, -30}});
  EXPECT_TRUE(grid.Covers({{39.6f, -30.4f}, {40.4f, -29.6f}})) << "the grid grows to a core far off";
  EXPECT_TRUE(grid.Covers({{-0.9f, -0.4f}, {-0.1f, 0.4f}})) << "and keeps what it held";
  for (int i = 0; i < 100; ++i) grid.Add({&slab, {40, -30}});
  EXPECT_TRUE(grid.HasChangedSince(version, {{5, 5}, {6, 6}})) << "too many changes since to tell";
}

// The screen's cores cover only the squares of four units that lie wholly inside them and within their clip, and a
// frame uncovers all that the last one covered, however many frames have gone.
TEST(CoverTest, TheScreensCoresCoverWholeSquaresWithinThemForOneFrame) {
  const auto box = [](float left, float bottom, float right, float top) {
    return std::vector<Vec2>{{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  };
  const Bounds screen{Vec2(0), {1920, 1080}};
  ScreenCover cover;
  cover.Clear(screen.Size());
  EXPECT_FALSE(cover.Covers({{20, 20}, {30, 30}})) << "a clear screen covers nothing";
  EXPECT_FALSE(cover.MayCoverAny(screen));

  cover.Add(box(10, 10, 61, 30), screen);
  EXPECT_TRUE(cover.Covers({{12.5f, 12.5f}, {59.5f, 27.5f}}));
  EXPECT_FALSE(cover.Covers({{11.5f, 12.5f}, {59.5f, 27.5f}})) << "the square from 8 to 12 reaches out of it";
  EXPECT_FALSE(cover.Covers({{12.5f, 12.5f}, {60.5f, 27.5f}})) << "as does the one from 60 to 64";
  cover.Add(box(39, 10, 90, 30), screen);
  EXPECT_TRUE(cover.Covers({{20, 14}, {80, 26}})) << "two cores together cover what neither does alone";
  EXPECT_TRUE(cover.MayCoverAny({{85, 25}, {200, 200}}));
  EXPECT_FALSE(cover.MayCoverAny({{300, 300}, {400, 400}}));

  // A diamond: near its middle, and not across its slanted sides.
  cover.Add(std::vector<Vec2>{{500, 100}, {600, 200}, {500, 300}, {400, 200}}, screen);
  EXPECT_TRUE(cover.Covers({{470, 170}, {530, 230}}));
  EXPECT_FALSE(cover.Covers({{430, 130}, {470, 170}})) << "its corner at 430, 130 lies outside";
  // Within a clip only.
  cover.Add(box(1000, 100, 1200, 300), {Vec2(0), {1100, 1080}});
  EXPECT_TRUE(cover.Covers({{1010, 110}, {1090, 290}}));
  EXPECT_FALSE(cover.Covers({{1010, 110}, {1110, 290}})) << "past the clip";
  EXPECT_FALSE(cover.Covers({{1500, 500}, {1600, 600}})) << "beyond every core";
  // Within the cores' extent, the tiles of 32 units without a covered square answer first, and a tile that holds one
  // still asks its squares.
  EXPECT_FALSE(cover.Covers({{700, 150}, {800, 250}})) << "between the cores, in tiles that none reaches";
  EXPECT_FALSE(cover.Covers({{20, 14}, {700, 28}})) << "from a core into a tile that none reaches";
  EXPECT_FALSE(cover.Covers({{92, 14}, {96, 26}})) << "a square beside a core, in a tile that it reaches";
  EXPECT_FALSE(cover.Covers({{20, 14}, {1090, 290}})) << "from one core to another over what neither holds";
  EXPECT_TRUE(cover.Covers({{1040, 200}, {1090, 290}})) << "a core of its own tiles";

  // Cores are numbered on from frame to frame, and the numbers start again once they run out.
  for (int frame = 0; frame < 70'000; ++frame) {
    cover.Clear(screen.Size());
    cover.Add(frame % 2 == 0 ? box(10, 10, 61, 30) : box(210, 10, 261, 30), screen);
    if (cover.Covers({{12.5f, 12.5f}, {59.5f, 27.5f}}) != (frame % 2 == 0)) FAIL() << "frame " << frame;
  }
  cover.Clear({800, 600});
  EXPECT_FALSE(cover.Covers({{12.5f, 12.5f}, {59.5f, 27.5f}})) << "a screen of another size starts clear";
  cover.Add(box(10, 10, 2000, 30), screen);
  EXPECT_TRUE(cover.Covers({{700, 12}, {795, 27.5f}}));
  EXPECT_FALSE(cover.Covers({{700, 12}, {900, 27.5f}})) << "past the screen's edge";
}

}  // namespace
}  // namespace Hearth::Engine
