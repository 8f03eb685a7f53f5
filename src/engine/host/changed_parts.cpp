// The parts of the screen that changed since the picture shown, found on a grid of cells less what opaque panels hide
// in both pictures, and the one pass that draws the list within them, each batch once with its triangles cut to them.
#include "engine/host/drawing_in_parts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>

#include "engine/host/screen_pixels.h"

namespace Hearth::Engine {
namespace {

// A tint's level, rounded half away from none, for a level that is not below none, as a tint cut between two is not:
// the part past the whole level is exact.
uint8_t LevelOf(float level) {
  const int whole = static_cast<int>(level);
  return static_cast<uint8_t>(whole + (level - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

}  // namespace

std::vector<PixelRect> DrawingInParts::CoverOf(const ChangedCells& cells) {
  int times = 1;
  std::vector<PixelRect> areas = cells.Cover(times);
  while (areas.size() > MostRectanglesToJoin && CellPixels * times < CoarsestCellPixels)
    areas = cells.Cover(times *= 2);
  return areas;
}

std::optional<std::vector<PixelRect>> DrawingInParts::ChangedAreas() {
  // A pan or a zoom changes the whole picture, so the lists are not compared.
  const ViewCamera& camera = ViewCamera::Main();
  if (!_canKeep || !_hasShown ||
      _shown.BackgroundOf(_shownCamera.Background) != _list.BackgroundOf(camera.Background) ||
      _shownCamera.Position != camera.Position || _shownCamera.HalfHeight != camera.HalfHeight) {
    return std::nullopt;
  }
  const auto isPageChanged = [&](const DrawList::Batch& batch) {
    if (IsPlainWhite(*batch.Page)) return !_shownPlain.contains({batch.Page, batch.Page->Version});
    const Upload* upload = _pages.Find(batch);
    return !upload || upload->IsNew;
  };
  const float scale = Screen::PixelScale();
  const Vec2 size = Screen::PixelSize();
  _changedTriangles = ChangedTriangles(_shown, _list, isPageChanged);
  _areTrianglesFound = true;
  const std::vector<ChangedTriangle>& triangles = _changedTriangles;
  if (!triangles.empty()) {
    // What lies wholly under an opaque panel drawn after it does not show: a page uploaded since the last picture
    // hides nothing of that picture, which was drawn from its older pixels.
    const auto isOpaque = [&](bool isBefore) {
      return [&, isBefore](const DrawList::Batch& batch, const Bounds& uv) {
        if (isBefore && isPageChanged(batch)) return false;
        if (IsPlainWhite(*batch.Page)) return true;
        const Upload* upload = _pages.Find(batch);
        if (!upload || !upload->Handle) return false;
        const Vec2 pageSize(upload->PageSize);
        const glm::ivec2 from = glm::ivec2(glm::floor(uv.Min * pageSize)) - 1;
        const glm::ivec2 to = glm::ivec2(glm::ceil(uv.Max * pageSize)) + 1;
        return upload->IsOpaque({from.x, from.y, to.x - from.x, to.y - from.y});
      };
    };
    _opaqueBefore = OpaqueRects(_shown, scale, size.y, LeastHidingSide, isOpaque(true));
    _opaqueAfter = OpaqueRects(_list, scale, size.y, LeastHidingSide, isOpaque(false));
    // And the opaque cores of the pictures that the screen draws, wherever they lie in the order of drawing.
    const auto cores = [&](const DrawList& list, bool isBefore) {
      return OpaqueRectsOfBoxes(list, scale, size.y, LeastHidingSide,
                                [&](const DrawList::Batch& batch) { return !isBefore || !isPageChanged(batch); });
    };
    std::ranges::copy(cores(_shown, true), std::back_inserter(_opaqueBefore));
    std::ranges::copy(cores(_list, false), std::back_inserter(_opaqueAfter));
  }
  const glm::ivec2 screen(RoundToInt(size.x), RoundToInt(size.y));
  _changedCells.Reset(screen, CellPixels);
  if (!triangles.empty()) {
    _opaqueNearBefore.Reset(_opaqueBefore, screen);
    _opaqueNearAfter.Reset(_opaqueAfter, screen);
  }
  for (const ChangedTriangle& triangle : triangles) {
    const PixelRect around = PixelsAround(triangle.Box, scale, size.y);
    const auto opaque = (triangle.IsBefore ? _opaqueNearBefore : _opaqueNearAfter).Near(around);
    const PixelRect shown = ShownPart(around, triangle.Triangle, opaque);
    if (shown.Width <= 0 || shown.Height <= 0) continue;
    std::array<Vec2, 3> corners;
    for (int i = 0; i < 3; ++i) corners[i] = ToPixels(triangle.Corners[i], scale, size.y);
    _changedCells.Mark(corners, shown, triangle.Triangle, opaque);
  }
  std::vector<PixelRect> areas = JoinCheapest(CoverOf(_changedCells), MostPartsInAPass);
  double changed = 0;
  for (const PixelRect& area : areas) changed += static_cast<double>(area.Width) * area.Height;
  if (changed > MostShareInParts * size.x * size.y) return std::nullopt;
  return areas;
}

void DrawingInParts::PaintWithin(const std::vector<SDL_Rect>& areas, size_t from, size_t to) {
  // The areas by the squares of the screen that they meet, so that a triangle looks only at those near it.
  constexpr int Square = AreaSquarePixels;
  const glm::ivec2 screen(RoundToInt(Screen::PixelSize().x), RoundToInt(Screen::PixelSize().y));
  const int squaresWide = (screen.x + Square - 1) / Square, squaresHigh = (screen.y + Square - 1) / Square;
  _squareStarts.assign(static_cast<size_t>(squaresWide) * squaresHigh + 1, 0);
  const auto forSquares = [&](float left, float top, float right, float bottom, const auto& each) {
    const int fromX = std::clamp(static_cast<int>(std::floor(left / Square)), 0, squaresWide - 1);
    const int toX = std::clamp(static_cast<int>(std::floor(right / Square)), 0, squaresWide - 1);
    const int fromY = std::clamp(static_cast<int>(std::floor(top / Square)), 0, squaresHigh - 1);
    const int toY = std::clamp(static_cast<int>(std::floor(bottom / Square)), 0, squaresHigh - 1);
    for (int y = fromY; y <= toY; ++y) {
      for (int x = fromX; x <= toX; ++x) each(static_cast<size_t>(y) * squaresWide + x);
    }
  };
  const auto squaresOf = [&](const SDL_Rect& area, const auto& each) {
    forSquares(static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.x + area.w - 1),
               static_cast<float>(area.y + area.h - 1), each);
  };
  for (const SDL_Rect& area : areas) squaresOf(area, [&](size_t square) { ++_squareStarts[square + 1]; });
  for (size_t i = 1; i < _squareStarts.size(); ++i) _squareStarts[i] += _squareStarts[i - 1];
  _squareAreas.resize(_squareStarts.back());
  _squareFill.assign(_squareStarts.begin(), _squareStarts.end() - 1);
  for (size_t area = 0; area < areas.size(); ++area) {
    squaresOf(areas[area], [&](size_t square) { _squareAreas[_squareFill[square]++] = static_cast<uint32_t>(area); });
  }
  _areaSeen.assign(areas.size(), 0);
  uint32_t seen = 0;
  CoverCells(areas, screen);

  for (size_t index = 0, triangle = 0; index < to; triangle += _list.Batches()[index].IndexCount / 3, ++index) {
    if (index < from) continue;
    const DrawList::Batch& batch = _list.Batches()[index];
    const SDL_Rect clip = Placed(ClipOf(batch));
    if (SDL_RectEmpty(&clip) || !NearsAreas(_batchPixels[index])) continue;
    const bool isPlain = IsPlainWhite(*batch.Page);
    const Upload* upload = isPlain ? nullptr : &_pages.For(batch);
    const bool isPart = upload && upload->IsMoved();
    const auto uvOf = [&](size_t at) {
      return isPart ? upload->UvOf(_list.Vertices()[at].Uv, _pages.PictureOf(at)) : _list.Vertices()[at].Uv;
    };
    _withinPositions.clear();
    _withinUvs.clear();
    _withinColors.clear();
    _withinIndices.clear();
    const int* indices = &_list.Indices()[batch.FirstIndex];
    const Bounds* boxes = &_trianglePixels[triangle];
    const size_t triangles = batch.IndexCount / 3;
    const auto readCorners = [&](size_t i, std::array<ClippedVertex, 3>& corners) {
      for (int c = 0; c < 3; ++c) {
        const size_t at = batch.FirstVertex + indices[i * 3 + c];
        const DrawList::Vertex& vertex = _list.Vertices()[at];
        corners[c] = {_pixelPositions[at], uvOf(at),
                      glm::vec4(vertex.Tint[0], vertex.Tint[1], vertex.Tint[2], vertex.Tint[3])};
      }
    };
    // A run of triangles that share corners whose pixels all lie within the areas, as those that changed do, is drawn
    // once as it is rather than in a piece for each area: those pieces were most of what the parts drew. A run goes
    // whole or cut, since an edge drawn whole on one side and cut on the other may leave a pixel on it to neither.
    size_t runEnd = 0;
    bool isRunWhole = false;
    for (size_t i = 0; i < triangles; ++i) {
      if (i == runEnd) {
        const auto sharesCorner = [&](size_t a, size_t b) {
          for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
              if (indices[a * 3 + j] == indices[b * 3 + k]) return true;
            }
          }
          return false;
        };
        runEnd = i + 1;
        while (runEnd < triangles && sharesCorner(runEnd - 1, runEnd)) ++runEnd;
        isRunWhole = true;
        for (size_t k = i; k < runEnd && isRunWhole; ++k) {
          std::array<Vec2, 3> positions;
          for (int c = 0; c < 3; ++c) positions[c] = _pixelPositions[batch.FirstVertex + indices[k * 3 + c]];
          isRunWhole = NearsAreas(boxes[k]) && IsWithinCells(positions, boxes[k]);
        }
      }
      const Bounds& box = boxes[i];
      std::array<ClippedVertex, 3> corners;
      if (isRunWhole) {
        AddWhole(batch, indices + i * 3, isPart ? upload : nullptr);
        continue;
      }
      if (!NearsAreas(box)) continue;
      bool isRead = false;
      ++seen;
      forSquares(box.Min.x, box.Min.y, box.Max.x, box.Max.y, [&](size_t square) {
        for (uint32_t k = _squareStarts[square]; k < _squareStarts[square + 1]; ++k) {
          const uint32_t area = _squareAreas[k];
          if (_areaSeen[area] == seen) continue;
          _areaSeen[area] = seen;
          // What misses the area misses its part within the clip.
          const SDL_Rect& whole = areas[area];
          if (box.Min.x >= whole.x + whole.w || box.Max.x <= whole.x || box.Min.y >= whole.y + whole.h ||
              box.Max.y <= whole.y) {
            continue;
          }
          const SDL_Rect within = Intersection(whole, clip);
          if (SDL_RectEmpty(&within) || box.Min.x >= within.x + within.w || box.Max.x <= within.x ||
              box.Min.y >= within.y + within.h || box.Max.y <= within.y) {
            continue;
          }
          if (!isRead) {
            readCorners(i, corners);
            isRead = true;
          }
          ClipInto(corners, within, box, batch, indices + i * 3, isPart ? upload : nullptr);
        }
      });
    }
    if (_withinIndices.empty()) continue;
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_RenderGeometryRaw(_renderer, upload ? upload->Handle : nullptr, &_withinPositions[0].x, sizeof(Vec2),
                          _withinColors.data(), sizeof(SDL_Color), upload ? &_withinUvs[0].x : nullptr,
                          upload ? static_cast<int>(sizeof(Vec2)) : 0, static_cast<int>(_withinPositions.size()),
                          _withinIndices.data(), static_cast<int>(_withinIndices.size()), sizeof(int));
  }
}

void DrawingInParts::CoverCells(const std::vector<SDL_Rect>& areas, glm::ivec2 screen) {
  _coverColumns = (screen.x + CellPixels - 1) / CellPixels;
  _coverRows = (screen.y + CellPixels - 1) / CellPixels;
  const size_t stride = static_cast<size_t>(_coverColumns) + 1;
  _coveredCells.assign(static_cast<size_t>(_coverRows) * stride, 0);
  _isRowCovered.assign(_coverRows, 0);
  // Only the cells that lie wholly within an area count.
  for (const SDL_Rect& area : areas) {
    const int left = (area.x + CellPixels - 1) / CellPixels, right = (area.x + area.w) / CellPixels;
    const int top = (area.y + CellPixels - 1) / CellPixels, bottom = (area.y + area.h) / CellPixels;
    for (int row = std::max(top, 0); row < std::min(bottom, _coverRows); ++row) {
      for (int column = std::max(left, 0); column < std::min(right, _coverColumns); ++column) {
        _coveredCells[row * stride + column + 1] = 1;
        _isRowCovered[row] = 1;
      }
    }
  }
  // By row, how many of the cells before each are covered: none in a row where none is.
  for (int row = 0; row < _coverRows; ++row) {
    if (!_isRowCovered[row]) continue;
    uint32_t* counts = &_coveredCells[row * stride];
    for (int column = 1; column <= _coverColumns; ++column) counts[column] += counts[column - 1];
  }
  // The squares that an area reaches into at all, and how many of those lie above and to the left of each corner of
  // the squares.
  _nearColumns = (screen.x + NearSquarePixels - 1) / NearSquarePixels;
  _nearRows = (screen.y + NearSquarePixels - 1) / NearSquarePixels;
  const size_t nearStride = static_cast<size_t>(_nearColumns) + 1;
  _nearSquares.assign(static_cast<size_t>(_nearRows + 1) * nearStride, 0);
  for (const SDL_Rect& area : areas) {
    if (area.w <= 0 || area.h <= 0) continue;
    const int left = std::max(area.x / NearSquarePixels, 0);
    const int right = std::min((area.x + area.w - 1) / NearSquarePixels, _nearColumns - 1);
    const int top = std::max(area.y / NearSquarePixels, 0);
    const int bottom = std::min((area.y + area.h - 1) / NearSquarePixels, _nearRows - 1);
    if (left > right) continue;
    for (int row = top; row <= bottom; ++row) {
      uint32_t* squares = _nearSquares.data() + (row + 1) * nearStride;
      std::fill(squares + left + 1, squares + right + 2, 1u);
    }
  }
  for (int row = 1; row <= _nearRows; ++row) {
    uint32_t* counts = &_nearSquares[row * nearStride];
    const uint32_t* above = &_nearSquares[(row - 1) * nearStride];
    uint32_t across = 0;
    for (int column = 1; column <= _nearColumns; ++column) {
      across += counts[column];
      counts[column] = above[column] + across;
    }
  }
}

bool DrawingInParts::NearsAreas(const Bounds& box) const {
  // A pixel past the box on each side, as IsWithinCells looks, so that what it finds within the cells is near too.
  constexpr float Margin = ChangedCells::Margin;
  constexpr float Side = NearSquarePixels;
  if (!(box.Min.x <= box.Max.x && box.Min.y <= box.Max.y)) return false;
  // Held within the squares first, where the place is not below none, so that it is cut down to its square.
  const auto squareOf = [&](float at, int count) {
    return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(count) * Side - 1) / Side);
  };
  const int left = squareOf(box.Min.x - Margin, _nearColumns), right = squareOf(box.Max.x + Margin, _nearColumns);
  const int top = squareOf(box.Min.y - Margin, _nearRows), bottom = squareOf(box.Max.y + Margin, _nearRows);
  const size_t stride = static_cast<size_t>(_nearColumns) + 1;
  const uint32_t* counts = _nearSquares.data();
  return counts[(bottom + 1) * stride + right + 1] - counts[top * stride + right + 1] -
             counts[(bottom + 1) * stride + left] + counts[top * stride + left] !=
         0;
}

bool DrawingInParts::IsWithinCells(const std::array<Vec2, 3>& corners, const Bounds& box) const {
  constexpr float Margin = ChangedCells::Margin;
  const float cell = CellPixels;
  const int firstRow = static_cast<int>(std::floor((box.Min.y - Margin) / cell));
  const int lastRow = static_cast<int>(std::floor((box.Max.y + Margin) / cell));
  if (firstRow < 0 || lastRow >= _coverRows) return false;
  const size_t stride = static_cast<size_t>(_coverColumns) + 1;
  for (int row = firstRow; row <= lastRow; ++row) {
    // Of the triangle, the part within the row's pixels and a margin around them, across.
    const float top = std::clamp(row * cell - Margin, box.Min.y, box.Max.y);
    const float bottom = std::clamp((row + 1) * cell + Margin, box.Min.y, box.Max.y);
    float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 3; ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % 3];
      if (a.y >= top && a.y <= bottom) {
        least = std::min(least, a.x);
        most = std::max(most, a.x);
      }
      if (a.y == b.y) continue;
      for (const float y : {top, bottom}) {
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        least = std::min(least, x);
        most = std::max(most, x);
      }
    }
    if (least > most) return false;
    const int left = static_cast<int>(std::floor((least - Margin) / cell));
    const int right = static_cast<int>(std::floor((most + Margin) / cell));
    if (left < 0 || right >= _coverColumns) return false;
    const uint32_t* counts = &_coveredCells[row * stride];
    if (counts[right + 1] - counts[left] != static_cast<uint32_t>(right - left + 1)) return false;
  }
  return true;
}

void DrawingInParts::AddWhole(const DrawList::Batch& batch, const int* corners, const Upload* moved) {
  const int first = static_cast<int>(_withinPositions.size());
  for (int c = 0; c < 3; ++c) {
    const size_t at = batch.FirstVertex + corners[c];
    const DrawList::Vertex& vertex = _list.Vertices()[at];
    _withinPositions.push_back(_pixelPositions[at]);
    _withinUvs.push_back(moved ? moved->UvOf(vertex.Uv, _pages.PictureOf(at)) : vertex.Uv);
    _withinColors.push_back({vertex.Tint[0], vertex.Tint[1], vertex.Tint[2], vertex.Tint[3]});
    _withinIndices.push_back(first + c);
  }
}

void DrawingInParts::ClipInto(const std::array<ClippedVertex, 3>& corners, const SDL_Rect& area, const Bounds& box,
                              const DrawList::Batch& batch, const int* indices, const Upload* moved) {
  // A triangle wholly inside is drawn as it is, so that its pixels are those of the whole picture.
  if (box.Min.x >= area.x && box.Max.x <= area.x + area.w && box.Min.y >= area.y && box.Max.y <= area.y + area.h) {
    AddWhole(batch, indices, moved);
    return;
  }
  // Cut by each side of the area in turn. An edge of the area lies between pixels, so the pixels whose centres lie
  // inside the cut polygon are those of the triangle within the area.
  std::array<ClippedVertex, 8> one, other;
  // Each side cuts from one of the two into the other, which then holds the polygon.
  ClippedVertex* polygon = one.data();
  ClippedVertex* next = other.data();
  int count = 3;
  std::copy(corners.begin(), corners.end(), polygon);
  const float sides[4] = {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.x + area.w),
                          static_cast<float>(area.y + area.h)};
  for (int side = 0; side < 4 && count >= 3; ++side) {
    const int axis = side % 2;
    const bool isLow = side < 2;
    const auto along = [axis](const Vec2& at) { return axis == 0 ? at.x : at.y; };
    const auto inside = [&](const ClippedVertex& vertex) {
      return isLow ? along(vertex.Position) >= sides[side] : along(vertex.Position) <= sides[side];
    };
    // A side that has every corner inside leaves the polygon as it is.
    bool isAllInside = true;
    for (int i = 0; i < count && isAllInside; ++i) isAllInside = inside(polygon[i]);
    if (isAllInside) continue;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const ClippedVertex& from = polygon[i];
      const ClippedVertex& to = polygon[i + 1 == count ? 0 : i + 1];
      const bool isFromInside = inside(from), isToInside = inside(to);
      if (isFromInside) next[kept++] = from;
      if (isFromInside != isToInside && kept < static_cast<int>(one.size())) {
        // From the same end of an edge whichever triangle it belongs to, so that two triangles that share it are cut
        // at the same point and leave no gap between them.
        const bool isOrdered = std::tie(from.Position.x, from.Position.y) < std::tie(to.Position.x, to.Position.y);
        const ClippedVertex& a = isOrdered ? from : to;
        const ClippedVertex& b = isOrdered ? to : from;
        const float t = (sides[side] - along(a.Position)) / (along(b.Position) - along(a.Position));
        ClippedVertex cut{glm::mix(a.Position, b.Position, t), glm::mix(a.Uv, b.Uv, t), glm::mix(a.Tint, b.Tint, t)};
        (axis == 0 ? cut.Position.x : cut.Position.y) = sides[side];
        next[kept++] = cut;
      }
    }
    count = kept;
    std::swap(polygon, next);
  }
  if (count < 3) return;
  const int first = static_cast<int>(_withinPositions.size());
  for (int i = 0; i < count; ++i) {
    const ClippedVertex& vertex = polygon[i];
    _withinPositions.push_back(vertex.Position);
    _withinUvs.push_back(vertex.Uv);
    _withinColors.push_back(
        {LevelOf(vertex.Tint.r), LevelOf(vertex.Tint.g), LevelOf(vertex.Tint.b), LevelOf(vertex.Tint.a)});
  }
  for (int i = 1; i + 1 < count; ++i) _withinIndices.insert(_withinIndices.end(), {first, first + i, first + i + 1});
}

}  // namespace Hearth::Engine
