// Where on the screen the pictures of two draw lists may differ, so that a window can draw only those parts again.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Hearth::Engine {

struct ChangedTriangle {
  // In screen units.
  std::array<Vec2, 3> Corners;
  // The box of the corners within the batch's clip, which holds all that the triangle draws.
  Bounds Box;
  // Of `before`'s triangles, or of `after`'s.
  bool IsBefore = false;
  // Its place in its list's drawing order.
  size_t Triangle = 0;
};

// The triangles of `before` and of `after` that are not paired with one that the other list draws alike, in a pairing
// that keeps the order of both. Outside them the two lists draw the same triangles in the same order, so the same
// pixels. Batches for which `isPageChanged` holds count as changed whole, since their pixels may differ. A triangle
// without area is left out.
std::vector<ChangedTriangle> ChangedTriangles(const DrawList& before, const DrawList& after,
                                              const std::function<bool(const DrawList::Batch&)>& isPageChanged);

// Whether that pairing keeps each pair on one side of `mark`, the place in both lists' batches from which they draw
// over what lies under the mark: where it does, the triangles under the mark that it finds changed are all that changed
// under it, whether or not the lists have as many batches.
bool PairsOnOneSide(const DrawList& before, const DrawList& after, size_t mark);

// A whole number of pixels, from the top left of the window.
struct PixelRect {
  int X = 0, Y = 0, Width = 0, Height = 0;

  bool operator==(const PixelRect&) const = default;
};

// Pixels that a list paints wholly opaque, from the triangle at a place in its drawing order on.
struct OpaqueRect {
  PixelRect Rect;
  size_t Triangle = 0;
};

// The pixels, at `scale` pixels a unit in a window `height` pixels high, that the list's upright quads of tints with no
// transparency paint over whole, each at least `least` pixels a side, where `isOpaque` says that the part of the
// batch's page within `uv` (from 0 to 1), with a texel around it for the filter, is wholly opaque.
std::vector<OpaqueRect> OpaqueRects(const DrawList& list, float scale, float height, int least,
                                    const std::function<bool(const DrawList::Batch&, const Bounds& uv)>& isOpaque);

// The same of the list's opaque boxes (`DrawList::OpaqueBoxes`), the whole pixels inside each, where `isKept` holds for
// the batch that draws its first triangle.
std::vector<OpaqueRect> OpaqueRectsOfBoxes(const DrawList& list, float scale, float height, int least,
                                           const std::function<bool(const DrawList::Batch&)>& isKept);

// What of a box of pixels that a list draws into at `triangle` may show: the box less the sides of it that its opaque
// rectangles drawn after it cover, empty where one covers all of it. Where every pixel of each changed box is hidden
// so in its own list, the two lists draw the same pixel, since what each draws there from its last such rectangle on
// is alike in both.
PixelRect ShownPart(PixelRect box, size_t triangle, std::span<const OpaqueRect> opaque);

// Opaque rectangles by the squares of a window that they meet, so that a box is given only those that may meet it.
class OpaqueNear {
 public:
  // Of `rects`, those with a place before `before` in the drawing order.
  void Reset(std::span<const OpaqueRect> rects, glm::ivec2 size, size_t before = static_cast<size_t>(-1));
  // Every one that meets the box, and maybe others.
  std::span<const OpaqueRect> Near(const PixelRect& box) const;

 private:
  static constexpr int Square = 64;

  int _columns = 0, _rows = 0;
  std::vector<OpaqueRect> _all;
  // For each square, those that meet the two squares by two from it on, one after another in `_near`.
  std::vector<uint32_t> _starts;
  std::vector<OpaqueRect> _near;
};

// Rectangles that together cover every pixel of `rects`, at most `most` of them, and that meet nowhere where `rects`
// do not: two at a time are joined into their box, the pair whose box adds the least area beyond theirs first, and a
// rectangle that a joined box meets is taken into it. A grid made uniformly coarser to as few adds far more.
std::vector<PixelRect> JoinCheapest(std::vector<PixelRect> rects, size_t most);

// The cells of a grid over a window that hold a pixel that may differ between two pictures.
class ChangedCells {
 public:
  // How far, in pixels, past a triangle's edges its pixels may lie, for the rounding of its corners' places and of the
  // pixels' centres: a pixel is painted where its centre lies inside.
  static constexpr float Margin = 1;

  // Cells of `cell` pixels of a window of `size` pixels, none marked.
  void Reset(glm::ivec2 size, int cell);
  // Every cell that holds a pixel within `reach` that the triangle, its corners in pixels from the window's top left,
  // may paint, less what of each row of cells `opaque`'s rectangles drawn after it (at a later place than `triangle`
  // in the same list) cover from the row's top to its bottom within `reach`.
  void Mark(const std::array<Vec2, 3>& corners, const PixelRect& reach, size_t triangle,
            std::span<const OpaqueRect> opaque);
  // Rectangles that together cover every marked cell, on a grid `times` as coarse: the runs of covered cells in each
  // row of cells, each joined with the same run in the rows below it, within the window.
  std::vector<PixelRect> Cover(int times = 1) const;
  // Marks every cell that the rectangle meets, within the window.
  void MarkAll(const PixelRect& rect);
  // Whether a cell that the rectangle meets is marked.
  bool IsAnyMarked(const PixelRect& rect) const { return MarkedWithin(rect).Width > 0; }
  // The box of the marked cells that the rectangle meets, within it; empty where it meets none.
  PixelRect MarkedWithin(const PixelRect& rect) const;
  // Of the window's cells, how many are marked.
  size_t MarkedCount() const { return _markedCount; }
  bool IsEmpty() const { return _markedCount == 0; }
  // The size of the window that it was last reset for.
  glm::ivec2 Size() const { return _size; }

 private:
  void MarkRun(int row, int left, int right);

  glm::ivec2 _size{0};
  int _cell = 1, _columns = 0, _rows = 0;
  std::vector<uint8_t> _marked;
  // Only MarkAll counts the cells that it marks: a grid that Mark marks counts none.
  size_t _markedCount = 0;
  // Of the rectangles that may hide a part of the triangle being marked, and of a row's run the parts left.
  std::vector<PixelRect> _hiding;
  std::vector<std::pair<int, int>> _runs, _nextRuns;
};

}  // namespace Hearth::Engine
