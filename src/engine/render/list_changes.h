// Where on the screen the pictures of two draw lists may differ, so that a window can draw only those parts again.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace Hearth::Engine {

// The boxes, in screen units and within their batches' clips, of the triangles of `before` and of `after` that the
// other list does not draw alike at the same place in its order. Outside them the two lists draw the same triangles
// in the same order, so the same pixels. Batches for which `isPageChanged` holds count as changed whole, since
// their pixels may differ.
std::vector<Bounds> ChangedBoxes(const DrawList& before, const DrawList& after,
                                 const std::function<bool(const DrawList::Batch&)>& isPageChanged);

// A whole number of pixels, from the top left of the window.
struct PixelRect {
  int X = 0, Y = 0, Width = 0, Height = 0;

  bool operator==(const PixelRect&) const = default;
};

// Rectangles that together cover every box given, in cells of `cell` pixels of a window of `size` pixels: the runs
// of covered cells in each row of cells, each joined with the same run in the rows below it. `boxes` are in pixels.
std::vector<PixelRect> CoverInCells(const std::vector<PixelRect>& boxes, glm::ivec2 size, int cell);

}  // namespace Hearth::Engine
