/*
 * Compares the list of the picture shown with the new one and marks on a grid where their
 * differing triangles can be seen, then turns the marks into rectangles. Find drives it all:
 * triangles first, then the opaque rectangles that may hide them, then the marking. The triangles
 * are cached for the picture, so BeginPicture must come before the first request for each new one.
 */
#include "engine/host/changed_parts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/host/screen_pixels.h"

namespace Hearth::Engine {

std::vector<PixelRect> ChangedParts::CoverOf(const ChangedCells& cells) {
  int times = 1;
  std::vector<PixelRect> areas = cells.Cover(times);
  // Cells double from 8 pixels to 16, 32 and so on until at most 1536 rectangles remain or the
  // cells reach 256, where the result is taken whatever its count.
  while (areas.size() > MostRectanglesToJoin && CellPixels * times < CoarsestCellPixels)
    areas = cells.Cover(times *= 2);
  return areas;
}

std::optional<std::vector<PixelRect>> ChangedParts::PartsOf(const ChangedCells& cells) {
  std::vector<PixelRect> areas = JoinCheapest(CoverOf(cells), MostPartsInAPass);
  const Vec2 size = Screen::PixelSize();
  double changed = 0;
  // Measured after joining, so unchanged pixels taken in by a join count too. On a 1920 by 1080
  // screen the limit is 622080 pixels.
  for (const PixelRect& area : areas) changed += static_cast<double>(area.Width) * area.Height;
  if (changed > MostShareInParts * size.x * size.y) return std::nullopt;
  return areas;
}

const std::vector<ChangedTriangle>& ChangedParts::Triangles() {
  if (!_areTrianglesFound) {
    _triangles = ChangedTriangles(_lists.Shown, _lists.List,
                                  [&](const DrawList::Batch& batch) { return _lists.IsPageChanged(batch, _pages); });
  }
  _areTrianglesFound = true;
  return _triangles;
}

void ChangedParts::FindHiding() {
  const float scale = Screen::PixelScale();
  const Vec2 size = Screen::PixelSize();
  // What lies wholly under an opaque panel drawn after it does not show: a page uploaded since the last picture
  // hides nothing of that picture, which was drawn from its older pixels.
  const auto isOpaque = [&](bool isBefore) {
    // isBefore is copied because the outer call has returned by the time this runs.
    return [&, isBefore](const DrawList::Batch& batch, const Bounds& uv) {
      if (isBefore && _lists.IsPageChanged(batch, _pages)) return false;
      if (IsPlainWhite(*batch.Page)) return true;
      const PageTextures::Upload* upload = _pages.Find(batch);
      if (!upload || !upload->Handle) return false;
      const Vec2 pageSize(upload->PageSize);
      // One texel is added on each side, since a filtered sample at the edge can read its
      // neighbour. On a page 256 wide, 0.25 to 0.5 is 64 to 128, and texels 63 up to but not
      // including 129 are checked.
      const glm::ivec2 from = glm::ivec2(glm::floor(uv.Min * pageSize)) - 1;
      const glm::ivec2 to = glm::ivec2(glm::ceil(uv.Max * pageSize)) + 1;
      return upload->IsOpaque({from.x, from.y, to.x - from.x, to.y - from.y});
    };
  };
  _opaqueBefore = OpaqueRects(_lists.Shown, scale, size.y, LeastHidingSide, isOpaque(true));
  _opaqueAfter = OpaqueRects(_lists.List, scale, size.y, LeastHidingSide, isOpaque(false));
  // And the opaque cores of the pictures that the screen draws, wherever they lie in the order of drawing.
  const auto cores = [&](const DrawList& list, bool isBefore) {
    return OpaqueRectsOfBoxes(list, scale, size.y, LeastHidingSide, [&](const DrawList::Batch& batch) {
      return !isBefore || !_lists.IsPageChanged(batch, _pages);
    });
  };
  // Appended to the lists that were assigned afresh above, so nothing piles up from earlier
  // pictures.
  std::ranges::copy(cores(_lists.Shown, true), std::back_inserter(_opaqueBefore));
  std::ranges::copy(cores(_lists.List, false), std::back_inserter(_opaqueAfter));
}

std::optional<std::vector<PixelRect>> ChangedParts::Find() {
  // Nothing returned asks for a whole redraw, unlike an empty list, which means that no part needs
  // drawing.
  if (!_lists.HasShown || !_lists.IsSameView()) return std::nullopt;
  const float scale = Screen::PixelScale();
  const Vec2 size = Screen::PixelSize();
  const std::vector<ChangedTriangle>& triangles = Triangles();
  if (!triangles.empty()) FindHiding();
  const glm::ivec2 screen(RoundToInt(size.x), RoundToInt(size.y));
  // Cleared even without changed triangles, or the marks of the last picture would be reported
  // again.
  _cells.Reset(screen, CellPixels);
  if (!triangles.empty()) {
    _opaqueNearBefore.Reset(_opaqueBefore, screen);
    _opaqueNearAfter.Reset(_opaqueAfter, screen);
  }
  for (const ChangedTriangle& triangle : triangles) {
    const PixelRect around = PixelsAround(triangle.Box, scale, size.y);
    // A triangle is tested against the panels of its own list: an old one matters only if it
    // showed in the old picture, a new one only if it will show in the new.
    const auto opaque = (triangle.IsBefore ? _opaqueNearBefore : _opaqueNearAfter).Near(around);
    const PixelRect shown = ShownPart(around, triangle.Triangle, opaque);
    // Wholly hidden, so it marks no cell.
    if (shown.Width <= 0 || shown.Height <= 0) continue;
    std::array<Vec2, 3> corners;
    for (int i = 0; i < 3; ++i) corners[i] = ToPixels(triangle.Corners[i], scale, size.y);
    _cells.Mark(corners, shown, triangle.Triangle, opaque);
  }
  return PartsOf(_cells);
}

}  // namespace Hearth::Engine
