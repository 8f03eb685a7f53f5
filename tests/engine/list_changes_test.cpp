#include "engine/render/list_changes.h"

#include "engine/assets/texture.h"

#include <gmock/gmock.h>

namespace Hearth::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Squares of 10 units along a row, each at `x` on a page, with a tint of its own.
struct Square {
  const Texture* Page;
  float X;
  int Label = 1;
  bool IsGrey = false;
  std::optional<Bounds> Clip;
};

DrawList ListOf(const std::vector<Square>& squares) {
  DrawList list;
  for (const Square& square : squares) {
    list.Current.IsGrey = square.IsGrey;
    list.Current.Clip = square.Clip;
    list.DrawQuad(*square.Page, {{square.X, 0}, {square.X + 10, 10}}, {}, Color::Rgb(square.Label << 16));
  }
  list.MergeBatches();
  return list;
}

Bounds At(float x) { return {{x, 0}, {x + 10, 10}}; }

bool IsCovered(const std::vector<Bounds>& boxes, const Bounds& square) {
  return std::ranges::any_of(boxes, [&](const Bounds& box) { return box.Intersection(square) == square; });
}

// Whether any box reaches inside the square, more than its edge.
bool IsTouched(const std::vector<Bounds>& boxes, const Bounds& square) {
  return std::ranges::any_of(boxes, [&](const Bounds& box) { return !box.Intersection(square).IsEmpty(); });
}

const auto NoPageChanged = [](const DrawList::Batch&) { return false; };

std::vector<Bounds> BoxesOf(const std::vector<ChangedBox>& changed) {
  std::vector<Bounds> boxes;
  for (const ChangedBox& box : changed) boxes.push_back(box.Box);
  return boxes;
}

TEST(ListChangesTest, FindTheSquaresThatChangedAndOnlyThem) {
  Texture first, second;
  const std::vector<Square> before{{&first, 0}, {&first, 20}, {&second, 40}, {&first, 60}, {&first, 80}};
  struct Case {
    std::string Name;
    std::vector<Square> After;
    // Where either list draws something that the other does not.
    std::vector<float> Changed;
  };
  const Case cases[] = {
      {"the same", before, {}},
      {"one moved", {{&first, 0}, {&first, 25}, {&second, 40}, {&first, 60}, {&first, 80}}, {20, 25}},
      {"one tinted", {{&first, 0}, {&first, 20}, {&second, 40}, {&first, 60, 2}, {&first, 80}}, {60}},
      {"one more", {{&first, 0}, {&first, 20}, {&first, 30}, {&second, 40}, {&first, 60}, {&first, 80}}, {30}},
      {"one less", {{&first, 0}, {&second, 40}, {&first, 60}, {&first, 80}}, {20}},
      // Drawn over each other in the other order, the pixels where they overlap change.
      {"two swapped", {{&first, 0}, {&first, 20}, {&second, 40}, {&first, 80}, {&first, 60}}, {60, 80}},
      {"one of another page", {{&first, 0}, {&first, 20}, {&second, 40}, {&second, 60}, {&first, 80}}, {60}},
      {"one grey", {{&first, 0}, {&first, 20}, {&second, 40, 1, true}, {&first, 60}, {&first, 80}}, {40}},
      {"a batch fewer", {{&first, 0}, {&first, 20}, {&first, 60}, {&first, 80}}, {40}},
  };
  for (const Case& test : cases) {
    const std::vector<Bounds> boxes = BoxesOf(ChangedBoxes(ListOf(before), ListOf(test.After), NoPageChanged));
    for (const float x : {0, 20, 25, 30, 40, 60, 80}) {
      const bool isChanged = std::ranges::find(test.Changed, x) != test.Changed.end();
      if (isChanged) {
        EXPECT_TRUE(IsCovered(boxes, At(x))) << test.Name << ": the square at " << x;
      } else if (std::ranges::none_of(test.Changed, [&](float other) { return At(other).Overlaps(At(x)); })) {
        EXPECT_FALSE(IsTouched(boxes, At(x))) << test.Name << ": the square at " << x;
      }
    }
  }
}

TEST(ListChangesTest, ABatchWhosePageChangedIsChangedWholeAndAClipBoundsWhatChanged) {
  Texture first, second;
  const std::vector<Square> squares{{&first, 0}, {&second, 20}, {&second, 40}, {&first, 60}};
  const DrawList before = ListOf(squares), after = ListOf(squares);
  const std::vector<Bounds> boxes =
      BoxesOf(ChangedBoxes(before, after, [&](const DrawList::Batch& batch) { return batch.Page == &second; }));
  EXPECT_TRUE(IsCovered(boxes, At(20)) && IsCovered(boxes, At(40)));
  EXPECT_FALSE(IsTouched(boxes, At(0)) || IsTouched(boxes, At(60)));

  const Bounds clip{{0, 0}, {5, 5}};
  const std::vector<Bounds> clipped = BoxesOf(
      ChangedBoxes(ListOf({{&first, 0, 1, false, clip}}), ListOf({{&first, 0, 2, false, clip}}), NoPageChanged));
  EXPECT_THAT(clipped, ElementsAre(clip, clip)) << "the old square and the new, each within the clip";
  EXPECT_THAT(BoxesOf(ChangedBoxes(ListOf({{&first, 0, 1, false, clip}}), ListOf({{&first, 0, 1, false, At(0)}}),
                                   NoPageChanged)),
              ElementsAre(clip, At(0)))
      << "the clip changed";
}

// The changed boxes, in pixels of a window 100 high at a pixel a unit, that do not lie wholly under an opaque
// rectangle drawn after them in their own list, as the window finds them.
std::vector<PixelRect> ShownChanges(const DrawList& before, const DrawList& after, const Texture& clear) {
  const auto isOpaque = [&](const DrawList::Batch& batch, const Bounds&) { return batch.Page != &clear; };
  const auto opaqueBefore = OpaqueRects(before, 1, 100, 0, isOpaque);
  const auto opaqueAfter = OpaqueRects(after, 1, 100, 0, isOpaque);
  std::vector<PixelRect> shown;
  for (const ChangedBox& changed : ChangedBoxes(before, after, NoPageChanged)) {
    const Bounds& box = changed.Box;
    const PixelRect pixels{static_cast<int>(box.Min.x) - 1, static_cast<int>(100 - box.Max.y) - 1,
                           static_cast<int>(box.Size().x) + 2, static_cast<int>(box.Size().y) + 2};
    const PixelRect part = ShownPart(pixels, changed.Triangle, changed.IsBefore ? opaqueBefore : opaqueAfter);
    if (part.Width > 0 && part.Height > 0) shown.push_back(part);
  }
  return shown;
}

TEST(ListChangesTest, AChangeShowsUnlessAnOpaquePanelDrawnAfterItHidesItInBothPictures) {
  Texture page, clear;
  // The square at 0 changes its tint; a panel from `PanelX` 40 units along and from `PanelBottom` up to 30 is drawn
  // after it, or before it. The square's pixels are from (0, 90) to (10, 100).
  const PixelRect whole{1, 91, 8, 8}, none{};
  struct Case {
    std::string Name;
    std::optional<float> PanelBefore, PanelAfter;
    // Pixels that a rectangle drawn again must cover, and pixels that none may reach.
    PixelRect Shown, Hidden;
    bool IsPanelFirst = false;
    Color PanelColor = Color::White();
    const Texture* PanelPage = nullptr;
    float PanelBottom = -10;
  };
  const Case cases[] = {
      {"under the panel", -10.0f, -10.0f, none, whole, false, Color::White(), &page},
      {"under a translucent panel", -10.0f, -10.0f, whole, none, false, Color::White().WithAlpha(0.99f), &page},
      {"under the clear part of a page", -10.0f, -10.0f, whole, none, false, Color::White(), &clear},
      {"over the panel", -10.0f, -10.0f, whole, none, true, Color::White(), &page},
      {"the panel moved away", -10.0f, 30.0f, whole, none, false, Color::White(), &page},
      {"the panel came", std::nullopt, -10.0f, whole, none, false, Color::White(), &page},
      {"the panel went", -10.0f, std::nullopt, whole, none, false, Color::White(), &page},
      // Only what shows beside it or below it is drawn again.
      {"partly beside the panel", 5.0f, 5.0f, {1, 91, 3, 8}, {7, 91, 2, 8}, false, Color::White(), &page},
      {"partly below the panel", -10.0f, -10.0f, {1, 96, 8, 3}, {1, 91, 8, 2}, false, Color::White(), &page, 5},
  };
  for (const Case& test : cases) {
    const auto listOf = [&](int label, std::optional<float> panelX) {
      DrawList list;
      const auto panel = [&] {
        if (panelX) {
          list.DrawQuad(*test.PanelPage, {{*panelX, test.PanelBottom}, {*panelX + 40, 30}}, {}, test.PanelColor);
        }
      };
      if (test.IsPanelFirst) panel();
      list.DrawQuad(page, At(0), {}, Color::Rgb(label << 16));
      if (!test.IsPanelFirst) panel();
      list.MergeBatches();
      return list;
    };
    const auto shown = ShownChanges(listOf(1, test.PanelBefore), listOf(2, test.PanelAfter), clear);
    const auto covers = [](const PixelRect& rect, const PixelRect& part) {
      return rect.X <= part.X && rect.X + rect.Width >= part.X + part.Width && rect.Y <= part.Y &&
             rect.Y + rect.Height >= part.Y + part.Height;
    };
    const auto meets = [](const PixelRect& rect, const PixelRect& part) {
      return rect.X < part.X + part.Width && part.X < rect.X + rect.Width && rect.Y < part.Y + part.Height &&
             part.Y < rect.Y + rect.Height;
    };
    if (test.Shown.Width > 0) {
      EXPECT_TRUE(std::ranges::any_of(shown, [&](const PixelRect& rect) { return covers(rect, test.Shown); }))
          << test.Name;
    }
    if (test.Hidden.Width > 0) {
      EXPECT_TRUE(std::ranges::none_of(shown, [&](const PixelRect& rect) { return meets(rect, test.Hidden); }))
          << test.Name;
    }
  }
}

TEST(ListChangesTest, CellsJoinIntoRunsOfRowsWithinTheWindow) {
  const glm::ivec2 window{100, 70};
  EXPECT_THAT(CoverInCells({}, window, 32), IsEmpty());
  // Two boxes in the first two rows of cells of 32 pixels, one spanning both, and a third past the window's corner.
  const std::vector<PixelRect> rects =
      CoverInCells({{1, 1, 5, 40}, {40, 2, 3, 3}, {90, 60, 50, 50}, {-20, -20, 5, 5}}, window, 32);
  EXPECT_THAT(rects, ElementsAre(PixelRect{0, 0, 64, 32}, PixelRect{0, 32, 32, 32}, PixelRect{64, 32, 36, 38}));
}

}  // namespace
}  // namespace Hearth::Engine
