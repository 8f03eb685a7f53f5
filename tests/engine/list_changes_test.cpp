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
    const std::vector<Bounds> boxes = ChangedBoxes(ListOf(before), ListOf(test.After), NoPageChanged);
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
      ChangedBoxes(before, after, [&](const DrawList::Batch& batch) { return batch.Page == &second; });
  EXPECT_TRUE(IsCovered(boxes, At(20)) && IsCovered(boxes, At(40)));
  EXPECT_FALSE(IsTouched(boxes, At(0)) || IsTouched(boxes, At(60)));

  const Bounds clip{{0, 0}, {5, 5}};
  const std::vector<Bounds> clipped =
      ChangedBoxes(ListOf({{&first, 0, 1, false, clip}}), ListOf({{&first, 0, 2, false, clip}}), NoPageChanged);
  EXPECT_THAT(clipped, ElementsAre(clip, clip)) << "the old square and the new, each within the clip";
  EXPECT_THAT(
      ChangedBoxes(ListOf({{&first, 0, 1, false, clip}}), ListOf({{&first, 0, 1, false, At(0)}}), NoPageChanged),
      ElementsAre(clip, At(0)))
      << "the clip changed";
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
