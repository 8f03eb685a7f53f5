#include "engine/render/list_changes.h"

#include "engine/assets/texture.h"
#include "engine/render/cover.h"

#include <gmock/gmock.h>

#include <random>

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

std::vector<Bounds> BoxesOf(const std::vector<ChangedTriangle>& changed) {
  std::vector<Bounds> boxes;
  for (const ChangedTriangle& triangle : changed) boxes.push_back(triangle.Box);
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
    const std::vector<Bounds> boxes = BoxesOf(ChangedTriangles(ListOf(before), ListOf(test.After), NoPageChanged));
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
      BoxesOf(ChangedTriangles(before, after, [&](const DrawList::Batch& batch) { return batch.Page == &second; }));
  EXPECT_TRUE(IsCovered(boxes, At(20)) && IsCovered(boxes, At(40)));
  EXPECT_FALSE(IsTouched(boxes, At(0)) || IsTouched(boxes, At(60)));

  const Bounds clip{{0, 0}, {5, 5}};
  const std::vector<Bounds> clipped = BoxesOf(
      ChangedTriangles(ListOf({{&first, 0, 1, false, clip}}), ListOf({{&first, 0, 2, false, clip}}), NoPageChanged));
  EXPECT_THAT(clipped, ElementsAre(clip, clip, clip, clip)) << "the old square and the new, each within the clip";
  EXPECT_THAT(BoxesOf(ChangedTriangles(ListOf({{&first, 0, 1, false, clip}}), ListOf({{&first, 0, 1, false, At(0)}}),
                                       NoPageChanged)),
              ElementsAre(clip, clip, At(0), At(0)))
      << "the clip changed";
}

// Where a batch has a triangle more or fewer, those between it and another change elsewhere in the batch are drawn
// alike, one place further on, and have not changed.
TEST(ListChangesTest, ASquareMoreOrFewerLeavesThoseBetweenItAndAnotherChangeAlone) {
  Texture page;
  const auto squaresAt = [&](std::initializer_list<std::pair<float, int>> places) {
    std::vector<Square> squares;
    for (const auto& [x, label] : places) squares.push_back({&page, x, label});
    return squares;
  };
  const std::vector<Square> before = squaresAt({{0, 1}, {30, 1}, {60, 1}, {90, 1}, {120, 1}});
  struct Case {
    std::string Name;
    std::vector<Square> After;
    std::vector<float> Changed, Alike;
  };
  const Case cases[] = {
      {"the first tinted, one more before the last",
       squaresAt({{0, 2}, {30, 1}, {60, 1}, {90, 1}, {105, 1}, {120, 1}}),
       {0, 105},
       {30, 60, 90, 120}},
      {"the second gone, the last tinted", squaresAt({{0, 1}, {60, 1}, {90, 1}, {120, 2}}), {30, 120}, {0, 60, 90}},
  };
  for (const Case& test : cases) {
    const std::vector<Bounds> boxes = BoxesOf(ChangedTriangles(ListOf(before), ListOf(test.After), NoPageChanged));
    for (const float x : test.Changed) EXPECT_TRUE(IsCovered(boxes, At(x))) << test.Name << ": the square at " << x;
    for (const float x : test.Alike) EXPECT_FALSE(IsTouched(boxes, At(x))) << test.Name << ": the square at " << x;
  }
}

// A window keeps a picture of what a list draws before a mark, brought up to date only where the triangles before it
// changed: that holds only while the pairing of the batches keeps each pair on one side of the mark.
TEST(ListChangesTest, BatchesComingAndGoingOverAMarkKeepThePairsOnTheirSides) {
  Texture a, b, c, x;
  const DrawList before = ListOf({{&a, 0}, {&b, 20}, {&c, 40}});
  struct Case {
    std::string Name;
    std::vector<Square> After;
    size_t Mark;
    bool IsOnOneSide;
  };
  const Case cases[] = {
      {"the same batches", {{&a, 0}, {&b, 20}, {&c, 40}}, 2, true},
      {"one more over the mark", {{&a, 0}, {&b, 20}, {&x, 60}, {&c, 40}}, 2, true},
      {"one fewer over the mark", {{&a, 0}, {&b, 20}}, 2, true},
      {"the same batches, but one more under the mark, which takes one over it",
       {{&a, 0}, {&x, 60}, {&b, 20}, {&c, 40}},
       2,
       false},
      {"one fewer under the mark, which brings one under it", {{&a, 0}, {&c, 40}}, 2, false},
      {"a mark past the end of a list", {{&a, 0}}, 2, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(PairsOnOneSide(before, ListOf(test.After), test.Mark), test.IsOnOneSide) << test.Name;
  }
}

// The changed boxes, in pixels of a window 100 high at a pixel a unit, that do not lie wholly under an opaque
// rectangle drawn after them in their own list, as the window finds them.
std::vector<PixelRect> ShownChanges(const DrawList& before, const DrawList& after, const Texture& clear) {
  const auto isOpaque = [&](const DrawList::Batch& batch, const Bounds&) { return batch.Page != &clear; };
  const auto opaqueBefore = OpaqueRects(before, 1, 100, 0, isOpaque);
  const auto opaqueAfter = OpaqueRects(after, 1, 100, 0, isOpaque);
  std::vector<PixelRect> shown;
  for (const ChangedTriangle& changed : ChangedTriangles(before, after, NoPageChanged)) {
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
  ChangedCells cells;
  cells.Reset(window, 16);
  EXPECT_THAT(cells.Cover(), IsEmpty());
  // Two boxes in the first two rows of cells of 32 pixels, one spanning both, and a third past the window's corner,
  // each under a triangle that reaches past it.
  for (const PixelRect& box : {PixelRect{1, 1, 5, 40}, {40, 2, 3, 3}, {90, 60, 50, 50}, {-20, -20, 5, 5}}) {
    const Vec2 corner(box.X - 10, box.Y - 10);
    cells.Mark({corner, corner + Vec2(500, 0), corner + Vec2(0, 500)}, box, 0, {});
  }
  EXPECT_THAT(cells.Cover(2),
              ElementsAre(PixelRect{0, 0, 64, 32}, PixelRect{0, 32, 32, 32}, PixelRect{64, 32, 36, 38}));
  EXPECT_THAT(cells.Cover(), ElementsAre(PixelRect{0, 0, 16, 48}, PixelRect{32, 0, 16, 16}, PixelRect{80, 48, 20, 22}));
}

TEST(ListChangesTest, CellsMarkedWholeAreFoundAgainWithinARectangleAsTheBoxOfThoseItMeets) {
  ChangedCells cells;
  cells.Reset({100, 70}, 8);
  // Cells 1 to 2 across in row 1, and 10 to 12 across in rows 6 to 8, the last of each partly past the window's edge;
  // a cell marked again counts once.
  cells.MarkAll({12, 9, 10, 4});
  cells.MarkAll({85, 50, 40, 40});
  cells.MarkAll({85, 50, 1, 1});
  EXPECT_EQ(cells.MarkedCount(), 2 + 3 * 3);
  const struct {
    PixelRect Within, Box;
  } cases[] = {
      {{0, 0, 100, 70}, {8, 8, 92, 62}},      {{0, 0, 8, 8}, {}},
      {{20, 0, 60, 20}, {20, 8, 4, 8}},       {{30, 0, 50, 70}, {}},
      {{70, 60, 100, 100}, {80, 60, 20, 10}}, {{-50, -50, 70, 70}, {8, 8, 12, 8}},
  };
  for (const auto& [within, box] : cases) {
    EXPECT_EQ(cells.MarkedWithin(within), box) << within.X << "," << within.Y;
    EXPECT_EQ(cells.IsAnyMarked(within), box.Width > 0) << within.X << "," << within.Y;
  }
}

bool Holds(const PixelRect& outer, const PixelRect& inner) {
  return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
         inner.Y + inner.Height <= outer.Y + outer.Height;
}

int64_t AreaOf(const std::vector<PixelRect>& rects) {
  int64_t area = 0;
  for (const PixelRect& rect : rects) area += static_cast<int64_t>(rect.Width) * rect.Height;
  return area;
}

// Sets of changed cells, each joined to at most so many rectangles, against the grid made coarser until it has as few.
TEST(ListChangesTest, RectanglesJoinWhereTheyAddTheLeastAreaAndStillCoverEveryChangedCell) {
  const glm::ivec2 window{640, 360};
  constexpr int Cell = 16;
  struct Case {
    std::string Name;
    // Of cells: column, row, columns wide, rows high.
    std::vector<PixelRect> Changed;
    size_t Most;
  };
  std::vector<Case> cases{
      {"few enough are left alone", {{0, 0, 1, 1}, {5, 5, 2, 1}}, 2},
      {"two neighbours join before two far apart", {{0, 0, 1, 1}, {2, 0, 1, 1}, {30, 20, 1, 1}}, 2},
      {"a diagonal joins into one box", {{0, 0, 1, 1}, {4, 4, 1, 1}, {2, 2, 1, 1}, {30, 0, 2, 2}}, 2},
      {"all into one", {{0, 0, 1, 1}, {39, 22, 1, 1}, {20, 10, 3, 1}}, 1},
  };
  // Drops scattered over the window, as in the rain: single cells and short streaks, in a pattern of their own.
  Case rain{"scattered drops", {}, 16};
  for (int i = 0; i < 90; ++i) rain.Changed.push_back({i * 7 % 40, i * 11 % 22, 1 + i % 2, 1 + i % 3 / 2});
  cases.push_back(rain);
  for (const Case& test : cases) {
    ChangedCells cells;
    cells.Reset(window, Cell);
    for (const PixelRect& changed : test.Changed) {
      const PixelRect box{changed.X * Cell, changed.Y * Cell, changed.Width * Cell, changed.Height * Cell};
      const Vec2 corner(box.X - 10, box.Y - 10);
      cells.Mark({corner, corner + Vec2(5000, 0), corner + Vec2(0, 5000)}, box, 0, {});
    }
    const std::vector<PixelRect> fine = cells.Cover();
    const std::vector<PixelRect> joined = JoinCheapest(fine, test.Most);
    EXPECT_LE(joined.size(), test.Most) << test.Name;
    for (const PixelRect& cell : fine) {
      EXPECT_TRUE(std::ranges::any_of(joined, [&](const PixelRect& rect) { return Holds(rect, cell); }))
          << test.Name << ": the cells at " << cell.X << ", " << cell.Y;
    }
    for (const PixelRect& rect : joined) {
      EXPECT_EQ(std::ranges::count_if(joined, [&](const PixelRect& it) { return Holds(rect, it); }), 1) << test.Name;
    }
    if (fine.size() <= test.Most) {
      EXPECT_EQ(joined, fine) << test.Name;
      continue;
    }
    int times = 1;
    std::vector<PixelRect> coarse = fine;
    while (coarse.size() > test.Most && Cell * times < window.x) coarse = cells.Cover(times *= 2);
    // Joined into one, both are the box of every change.
    if (test.Most > 1) EXPECT_LT(AreaOf(joined), AreaOf(coarse)) << test.Name;
  }
  // The two neighbours become their box, and the far one stays as it was.
  EXPECT_THAT(JoinCheapest({{0, 0, 16, 16}, {32, 0, 16, 16}, {480, 320, 16, 16}}, 2),
              testing::UnorderedElementsAre(PixelRect{0, 0, 48, 16}, PixelRect{480, 320, 16, 16}));
  // Three on a diagonal become one box, and no rectangle is left inside it to be drawn twice.
  EXPECT_THAT(JoinCheapest({{0, 0, 16, 16}, {64, 64, 16, 16}, {32, 32, 16, 16}, {480, 0, 32, 32}}, 2),
              testing::UnorderedElementsAre(PixelRect{0, 0, 80, 80}, PixelRect{480, 0, 32, 32}));
}

// Whether the square of a pixel, `grow` pixels wider at each side, meets the triangle: neither an axis of the square
// nor the normal of one of the triangle's edges separates them.
bool Meets(const std::array<Vec2, 3>& corners, glm::ivec2 pixel, float grow) {
  const Vec2 low = Vec2(pixel) - grow, high = Vec2(pixel) + 1.0f + grow;
  for (int axis = 0; axis < 2; ++axis) {
    const auto [least, most] = std::minmax({corners[0][axis], corners[1][axis], corners[2][axis]});
    if (most < low[axis] || least > high[axis]) return false;
  }
  const std::array<Vec2, 4> square{low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}};
  for (int i = 0; i < 3; ++i) {
    const Vec2 from = corners[i], edge = corners[(i + 1) % 3] - from;
    const Vec2 normal{-edge.y, edge.x};
    const float inside = glm::dot(corners[(i + 2) % 3] - from, normal);
    if (inside == 0) continue;
    const auto isOutside = [&](Vec2 point) { return glm::dot(point - from, normal) * inside < 0; };
    if (std::ranges::all_of(square, isOutside)) return false;
  }
  return true;
}

bool IsMarked(const std::vector<PixelRect>& rects, glm::ivec2 pixel) {
  return std::ranges::any_of(rects, [&](const PixelRect& it) {
    return pixel.x >= it.X && pixel.x < it.X + it.Width && pixel.y >= it.Y && pixel.y < it.Y + it.Height;
  });
}

// A cell is marked wherever a pixel of it may be painted, its centre within a pixel of the triangle for the rounding of
// the corners' places, and only near where one may.
TEST(ListChangesTest, ATriangleMarksTheCellsThatItsPixelsMayReachAndNoOthers) {
  const glm::ivec2 window{256, 160};
  constexpr int Cell = 16;
  struct Case {
    std::string Name;
    std::array<Vec2, 3> Corners;
    // Of the cells of its box, the most that it marks.
    double MostOfItsBox = 1;
  };
  const Case cases[] = {
      {"long and thin across the axes", {{{0.5f, 0.5f}, {250, 150}, {252, 151}}}, 0.25},
      {"the same the other way round", {{{252, 151}, {250, 150}, {0.5f, 0.5f}}}, 0.25},
      {"thinner than a pixel, across the other diagonal", {{{3, 157}, {253, 2}, {253.3f, 2.2f}}}, 0.25},
      {"its tip at a cell's corner", {{{2, 3}, {32, 32}, {29, 31}}}},
      {"its tip a tenth of a pixel short of a cell", {{{2, 3}, {31.9f, 31.9f}, {29, 31}}}},
      {"an edge along the top of a row of cells", {{{10, 16}, {60, 16}, {35, 4}}}},
      {"an edge along the left of a column of cells", {{{48, 20}, {48, 90}, {40, 60}}}},
      {"inside a cell", {{{66, 66}, {70, 67}, {68, 70}}}},
      {"past the window's edges", {{{-50, -20}, {300, 40}, {100, 200}}}},
  };
  for (const Case& test : cases) {
    ChangedCells cells;
    cells.Reset(window, Cell);
    const Vec2 low = glm::min(test.Corners[0], glm::min(test.Corners[1], test.Corners[2]));
    const Vec2 high = glm::max(test.Corners[0], glm::max(test.Corners[1], test.Corners[2]));
    const glm::ivec2 from = glm::ivec2(glm::floor(low)) - 1, to = glm::ivec2(glm::ceil(high)) + 1;
    cells.Mark(test.Corners, {from.x, from.y, to.x - from.x, to.y - from.y}, 0, {});
    const std::vector<PixelRect> marked = cells.Cover();
    int markedCells = 0, boxCells = 0;
    for (int row = 0; row < window.y / Cell; ++row) {
      for (int column = 0; column < window.x / Cell; ++column) {
        const glm::ivec2 corner{column * Cell, row * Cell};
        bool isReached = false, isNear = false;
        for (int y = corner.y; y < corner.y + Cell; ++y) {
          for (int x = corner.x; x < corner.x + Cell; ++x) {
            isReached = isReached || Meets(test.Corners, {x, y}, 0.5f);
            isNear = isNear || Meets(test.Corners, {x, y}, 2);
          }
        }
        const bool isMarked = IsMarked(marked, corner);
        if (isReached) {
          EXPECT_TRUE(isMarked) << test.Name << ": the cell at " << corner.x << ", " << corner.y;
        } else if (!isNear) {
          EXPECT_FALSE(isMarked) << test.Name << ": the cell at " << corner.x << ", " << corner.y;
        }
        markedCells += isMarked;
        boxCells += corner.x < to.x && corner.x + Cell > from.x && corner.y < to.y && corner.y + Cell > from.y;
      }
    }
    EXPECT_LE(markedCells, test.MostOfItsBox * boxCells) << test.Name;
  }
}

// Of a triangle over the whole window, an opaque rectangle drawn after it hides the rows of cells that it covers from
// top to bottom, as far across as it covers them.
TEST(ListChangesTest, AnOpaqueRectangleDrawnAfterATriangleHidesTheCellsThatItCoversWhole) {
  const glm::ivec2 window{128, 64};
  const std::array<Vec2, 3> corners{{{-10, -10}, {400, -10}, {-10, 400}}};
  const PixelRect reach{0, 0, 128, 64};
  struct Case {
    std::string Name;
    std::vector<OpaqueRect> Opaque;
    // Cells by their top left corners.
    std::vector<glm::ivec2> Shown, Hidden;
  };
  const OpaqueRect panel{{34, 0, 62, 40}, 5};
  const Case cases[] = {
      {"none", {}, {{0, 0}, {48, 16}, {112, 48}}, {}},
      // Its bottom lies within the third row, and its sides within cells, which show beside it.
      {"drawn after it", {panel}, {{16, 0}, {32, 0}, {96, 16}, {48, 32}}, {{48, 0}, {64, 16}, {80, 0}}},
      {"drawn before it", {{panel.Rect, 0}}, {{48, 0}, {64, 16}}, {}},
      {"two side by side",
       {panel, {{96, 0, 32, 32}, 2}},
       {{32, 0}, {48, 32}, {112, 32}},
       {{48, 0}, {96, 0}, {112, 16}}},
  };
  for (const Case& test : cases) {
    ChangedCells cells;
    cells.Reset(window, 16);
    cells.Mark(corners, reach, 1, test.Opaque);
    const std::vector<PixelRect> marked = cells.Cover();
    for (const glm::ivec2 cell : test.Shown) EXPECT_TRUE(IsMarked(marked, cell)) << test.Name << " " << cell.x;
    for (const glm::ivec2 cell : test.Hidden) EXPECT_FALSE(IsMarked(marked, cell)) << test.Name << " " << cell.x;
  }
}

// A button on the screen is drawn within its outline, a fan of triangles, with an opaque core noted in the list: drawn
// after a drop of rain, wherever merging the batches or adding the list after another puts its triangles, it hides
// the cells of the drop's change that its core covers, in a window 100 by 100 at a pixel a unit.
TEST(ListChangesTest, AChangeUnderTheCoreOfAPictureDrawnAfterItMarksNoCell) {
  Texture page, drops, other;
  const Sprite button{
      .Page = &page,
      .Uv = {Vec2(0), Vec2(1)},
      .Size = {60, 60},
      .Outline = {{0.3f, 0}, {0.7f, 0}, {1, 0.3f}, {1, 0.7f}, {0.7f, 1}, {0.3f, 1}, {0, 0.7f}, {0, 0.3f}},
      .Core = {{0.35f, 0.05f},
               {0.65f, 0.05f},
               {0.95f, 0.35f},
               {0.95f, 0.65f},
               {0.65f, 0.95f},
               {0.35f, 0.95f},
               {0.05f, 0.65f},
               {0.05f, 0.35f}}};
  struct Case {
    std::string Name;
    // The drop's tint before and after, and where the button lies before and after.
    int DropBefore, DropAfter;
    float ButtonBefore, ButtonAfter;
    bool IsDropFirst = true;
    float ButtonAlpha = 1;
    // Drawn after a square of its own page far from it and one of another page: merging moves it back past the
    // second, into the first's batch.
    bool IsMerged = false;
    // Drawn in a list of its own, which is then added after the drop's.
    bool IsAdded = false;
    // Pixels that marked cells must cover whole, and pixels that none may reach.
    PixelRect Shown, Hidden;
    // Drawn in slices, its borders a quarter of it, with the drop across the seam between two.
    bool IsSliced = false;
    // Noted as the world's pictures are, without a cover of the screen.
    bool IsWorld = false;
  };
  Sprite sliced = button;
  sliced.Slice = {15, 15, 15, 15};
  const PixelRect drop{47, 47, 6, 6}, seam{62, 47, 6, 6}, core{36, 36, 28, 28}, none{};
  const Case cases[] = {
      {"the drop under the button", 1, 2, 20, 20, true, 1, false, false, none, drop},
      {"the drop over the button", 1, 2, 20, 20, false, 1, false, false, drop, none},
      {"the drop under a translucent button", 1, 2, 20, 20, true, 0.9f, false, false, drop, none},
      {"the button moved back by merging", 1, 2, 20, 20, true, 1, true, false, none, drop},
      {"the button in a list added after", 1, 2, 20, 20, true, 1, false, true, none, drop},
      // Its own triangles are not hidden by its core, wherever merging puts them.
      {"the button moved", 1, 1, 20, 21, true, 1, false, false, core, none},
      {"the button moved, and moved back by merging", 1, 1, 20, 21, true, 1, true, false, core, none},
      {"the drop under a sliced button", 1, 2, 20, 20, true, 1, false, false, none, seam, true},
      {"the drop under a picture of the world", 1, 2, 20, 20, true, 1, true, false, none, drop, false, true},
      {"a picture of the world moved", 1, 1, 20, 21, true, 1, true, false, core, none, false, true},
  };
  for (const Case& test : cases) {
    const auto listOf = [&](int dropLabel, float buttonAt) {
      ScreenCover cores;
      cores.Clear({100, 100});
      DrawList list, added;
      list.Current.IsHalfSize = added.Current.IsHalfSize = false;
      const Vec2 dropAt = test.IsSliced ? Vec2(62, 47) : Vec2(47);
      const auto drawDrop = [&] { list.DrawQuad(drops, {dropAt, dropAt + 6.0f}, {}, Color::Rgb(dropLabel << 16)); };
      if (test.IsDropFirst) drawDrop();
      if (test.IsMerged) {
        list.DrawQuad(page, {{0, 90}, {5, 95}}, {}, Color::White());
        list.DrawQuad(other, {{90, 0}, {95, 5}}, {}, Color::White());
      }
      DrawList& target = test.IsAdded ? added : list;
      target.NoteCores = test.IsWorld ? nullptr : &cores;
      target.NotesBoxes = test.IsWorld;
      const Bounds box{Vec2(buttonAt), Vec2(buttonAt + 60)};
      const Color tint = Color::White().WithAlpha(test.ButtonAlpha);
      if (test.IsSliced) {
        target.DrawSliced(sliced, box, tint);
      } else {
        target.DrawSprite(button, box, tint);
      }
      target.NoteCores = nullptr;
      target.NotesBoxes = false;
      if (!test.IsDropFirst) drawDrop();
      if (test.IsAdded) list.Append(added);
      list.MergeBatches();
      if (test.IsMerged) EXPECT_EQ(list.Batches().size(), 3) << test.Name;
      return list;
    };
    const DrawList before = listOf(test.DropBefore, test.ButtonBefore);
    const DrawList after = listOf(test.DropAfter, test.ButtonAfter);
    const auto opaqueOf = [](const DrawList& list) {
      // The drop is too small to hide anything.
      auto rects = OpaqueRects(list, 1, 100, 8, [](const DrawList::Batch&, const Bounds&) { return true; });
      std::ranges::copy(OpaqueRectsOfBoxes(list, 1, 100, 8, [](const DrawList::Batch&) { return true; }),
                        std::back_inserter(rects));
      return rects;
    };
    const auto opaqueBefore = opaqueOf(before), opaqueAfter = opaqueOf(after);
    ChangedCells cells;
    cells.Reset({100, 100}, 4);
    for (const ChangedTriangle& changed : ChangedTriangles(before, after, NoPageChanged)) {
      const auto& opaque = changed.IsBefore ? opaqueBefore : opaqueAfter;
      const Bounds& box = changed.Box;
      const PixelRect pixels{static_cast<int>(box.Min.x) - 1, static_cast<int>(100 - box.Max.y) - 1,
                             static_cast<int>(box.Size().x) + 2, static_cast<int>(box.Size().y) + 2};
      const PixelRect part = ShownPart(pixels, changed.Triangle, opaque);
      if (part.Width <= 0 || part.Height <= 0) continue;
      std::array<Vec2, 3> corners;
      for (int i = 0; i < 3; ++i) corners[i] = {changed.Corners[i].x, 100 - changed.Corners[i].y};
      cells.Mark(corners, part, changed.Triangle, opaque);
    }
    const std::vector<PixelRect> marked = cells.Cover();
    if (test.Shown.Width > 0) {
      for (int y = test.Shown.Y; y < test.Shown.Y + test.Shown.Height; y += 4) {
        for (int x = test.Shown.X; x < test.Shown.X + test.Shown.Width; x += 4) {
          EXPECT_TRUE(IsMarked(marked, {x / 4 * 4, y / 4 * 4})) << test.Name << " " << x << " " << y;
        }
      }
    }
    if (test.Hidden.Width > 0) {
      const bool meets = std::ranges::any_of(marked, [&](const PixelRect& rect) {
        return rect.X < test.Hidden.X + test.Hidden.Width && test.Hidden.X < rect.X + rect.Width &&
               rect.Y < test.Hidden.Y + test.Hidden.Height && test.Hidden.Y < rect.Y + rect.Height;
      });
      EXPECT_FALSE(meets) << test.Name;
    }
  }
}

// A box is given every opaque rectangle that meets it, wherever it lies, however large, and none drawn from a place on
// that the rectangles are cut to.
TEST(ListChangesTest, TheOpaqueRectanglesNearABoxAreAllThatMeetIt) {
  const glm::ivec2 window{300, 200};
  std::vector<OpaqueRect> rects;
  std::mt19937 random(7);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  for (size_t i = 0; i < 60; ++i) {
    rects.push_back({{between(-20, 300), between(-20, 200), between(1, 90), between(1, 90)}, i});
  }
  OpaqueNear near;
  near.Reset(rects, window, 50);
  const auto meets = [](const PixelRect& a, const PixelRect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
  };
  for (int k = 0; k < 2000; ++k) {
    const int most = k % 2 ? 20 : 200;
    const PixelRect box{between(-30, 310), between(-30, 210), between(1, most), between(1, most)};
    const auto found = near.Near(box);
    for (const OpaqueRect& rect : rects) {
      const bool isFound =
          std::ranges::any_of(found, [&](const OpaqueRect& it) { return it.Triangle == rect.Triangle; });
      if (rect.Triangle >= 50) {
        EXPECT_FALSE(isFound) << rect.Triangle;
      } else if (meets(rect.Rect, box)) {
        EXPECT_TRUE(isFound) << box.X << " " << box.Y << " " << box.Width << " " << box.Height << ": " << rect.Triangle;
      }
    }
  }
}

}  // namespace
}  // namespace Hearth::Engine
