// Where on the screen the pictures of two draw lists may differ, so that a window can draw only those parts again.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Hearth::Engine {

struct ChangedBox {
  // In screen units, within its batch's clip.
  Bounds Box;
  // Of `before`'s triangles, or of `after`'s.
  bool IsBefore = false;
  // The place in its list's drawing order of the last triangle within the box.
  size_t Triangle = 0;
};

// The boxes of the triangles of `before` and of `after` that the other list does not draw alike at the same place in
// its order. Outside them the two lists draw the same triangles in the same order, so the same pixels. Batches for
// which `isPageChanged` holds count as changed whole, since their pixels may differ.
std::vector<ChangedBox> ChangedBoxes(const DrawList& before, const DrawList& after,
                                     const std::function<bool(const DrawList::Batch&)>& isPageChanged);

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

// What of a box of pixels that a list draws into at `triangle` may show: the box less the sides of it that its opaque
// rectangles drawn after it cover, empty where one covers all of it. Where every pixel of each changed box is hidden
// so in its own list, the two lists draw the same pixel, since what each draws there from its last such rectangle on
// is alike in both.
PixelRect ShownPart(PixelRect box, size_t triangle, std::span<const OpaqueRect> opaque);

// Rectangles that together cover every box given, in cells of `cell` pixels of a window of `size` pixels: the runs
// of covered cells in each row of cells, each joined with the same run in the rows below it. `boxes` are in pixels.
std::vector<PixelRect> CoverInCells(const std::vector<PixelRect>& boxes, glm::ivec2 size, int cell);

}  // namespace Hearth::Engine
