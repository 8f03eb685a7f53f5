#include "engine/host/list_painter.h"

#include <limits>
#include <tuple>

#include "engine/host/changed_parts.h"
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

void AreasBySquare::Reset(const std::vector<SDL_Rect>& areas, glm::ivec2 screen) {
  _wide = (screen.x + SquarePixels - 1) / SquarePixels;
  _high = (screen.y + SquarePixels - 1) / SquarePixels;
  _starts.assign(static_cast<size_t>(_wide) * _high + 1, 0);
  for (const SDL_Rect& area : areas) ForSquaresOf(area, [&](size_t square) { ++_starts[square + 1]; });
  for (size_t i = 1; i < _starts.size(); ++i) _starts[i] += _starts[i - 1];
  _areas.resize(_starts.back());
  _fill.assign(_starts.begin(), _starts.end() - 1);
  for (size_t area = 0; area < areas.size(); ++area) {
    ForSquaresOf(areas[area], [&](size_t square) { _areas[_fill[square]++] = static_cast<uint32_t>(area); });
  }
  _areaSeen.assign(areas.size(), 0);
  _seen = 0;
}

void ListPainter::PlaceVertices(bool isInParts) {
  const float scale = Screen::PixelScale();
  const float height = Screen::PixelSize().y;
  _pixelPositions.clear();
  for (const auto& vertex : _list.Vertices()) {
    _pixelPositions.push_back(_isUpsideDown ? vertex.Position * scale : ToPixels(vertex.Position, scale, height));
  }
  _unblended.assign(_list.Batches().size(), -1);
  _areBoxesPlaced = isInParts;
  if (!isInParts) return;
  _trianglePixels.clear();
  _batchPixels.clear();
  for (const DrawList::Batch& batch : _list.Batches()) {
    Bounds whole{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (size_t i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; i += 3) {
      const Vec2 a = _pixelPositions[batch.FirstVertex + _list.Indices()[i]];
      const Vec2 b = _pixelPositions[batch.FirstVertex + _list.Indices()[i + 1]];
      const Vec2 c = _pixelPositions[batch.FirstVertex + _list.Indices()[i + 2]];
      const Bounds box{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
      _trianglePixels.push_back(box);
      whole = whole.Union(box);
    }
    _batchPixels.push_back(whole);
  }
}

void ListPainter::SetBackgroundColour() {
  const Color background = _list.BackgroundOf(ViewCamera::Main().Background);
  SDL_SetRenderDrawColor(_renderer, RoundToInt(background.R * 255), RoundToInt(background.G * 255),
                         RoundToInt(background.B * 255), 255);
}

void ListPainter::FillAreas(const std::vector<SDL_Rect>& areas) {
  // The fill replaces what was there, and the shapes of a plain colour that follow it are blended again.
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRects(_renderer, areas.data(), static_cast<int>(areas.size()));
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SDL_Rect ListPainter::Placed(const SDL_Rect& rect) const {
  return _isUpsideDown ? SDL_Rect{rect.x, RoundToInt(Screen::PixelSize().y) - rect.y - rect.h, rect.w, rect.h} : rect;
}

void ListPainter::PaintBatches(const SDL_Rect& area, size_t from, size_t to) {
  const bool isWhole = area.w >= RoundToInt(Screen::PixelSize().x) && area.h >= RoundToInt(Screen::PixelSize().y);
  for (size_t index = 0, triangle = 0; index < to; triangle += _list.Batches()[index].IndexCount / 3, ++index) {
    if (index < from) continue;
    const DrawList::Batch& batch = _list.Batches()[index];
    const SDL_Rect clip = Intersection(Placed(ClipOf(batch)), area);
    if (SDL_RectEmpty(&clip)) continue;
    // A triangle draws nothing outside the box of its corners, so only those that meet the area are drawn in it.
    if (isWhole) {
      KeepHoldingCentres(batch, clip);
    } else {
      KeepMeeting(batch, _batchPixels[index], &_trianglePixels[triangle], clip);
    }
    if (_someIndices.empty()) continue;
    DrawBatch(index, clip, _someIndices.data(), _someIndices.size());
  }
}

void ListPainter::KeepHoldingCentres(const DrawList::Batch& batch, const SDL_Rect& clip) {
  // A triangle lights only the pixels whose centres it holds, so one whose box holds none within the clip draws
  // nothing: those beyond the screen's edges, and slivers between two rows or columns of centres, as at the widest
  // zoom the ground's edges give many. A little is added round the box for the rasteriser's rounding.
  constexpr float Rounding = 1.0f / 16;
  const auto holdsCentres = [&](float low, float high, int first, int count) {
    const float from = std::max(std::ceil(low - Rounding - 0.5f), static_cast<float>(first));
    const float to = std::min(std::floor(high + Rounding - 0.5f), static_cast<float>(first + count - 1));
    return from <= to;
  };
  const int* indices = &_list.Indices()[batch.FirstIndex];
  _someIndices.clear();
  for (size_t i = 0; i < batch.IndexCount; i += 3) {
    const Vec2 a = _pixelPositions[batch.FirstVertex + indices[i]];
    const Vec2 b = _pixelPositions[batch.FirstVertex + indices[i + 1]];
    const Vec2 c = _pixelPositions[batch.FirstVertex + indices[i + 2]];
    const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    if (holdsCentres(low.x, high.x, clip.x, clip.w) && holdsCentres(low.y, high.y, clip.y, clip.h)) {
      _someIndices.insert(_someIndices.end(), indices + i, indices + i + 3);
    }
  }
}

void ListPainter::KeepMeeting(const DrawList::Batch& batch, const Bounds& whole, const Bounds* boxes,
                              const SDL_Rect& clip) {
  const auto meets = [&](const Bounds& box) {
    return box.Min.x <= clip.x + clip.w + 1 && box.Max.x >= clip.x - 1 && box.Min.y <= clip.y + clip.h + 1 &&
           box.Max.y >= clip.y - 1;
  };
  _someIndices.clear();
  if (!meets(whole)) return;
  const int* indices = &_list.Indices()[batch.FirstIndex];
  for (size_t i = 0; i < batch.IndexCount / 3; ++i) {
    if (meets(boxes[i])) _someIndices.insert(_someIndices.end(), indices + i * 3, indices + i * 3 + 3);
  }
}

void ListPainter::DrawBatch(size_t index, const SDL_Rect& clip, const int* indices, size_t indexCount) {
  const DrawList::Batch& batch = _list.Batches()[index];
  SDL_RenderSetClipRect(_renderer, &clip);
  const DrawList::Vertex& first = _list.Vertices()[batch.FirstVertex];
  // An opaque batch gives the same pixels unblended, which the rasteriser shades for less. The renderer takes the
  // blend with each call, so it is set back at once.
  if (IsPlainWhite(*batch.Page)) {
    if (batch.IsOpaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometryRaw(_renderer, nullptr, &_pixelPositions[batch.FirstVertex].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(first.Tint.data()), sizeof first, nullptr, 0,
                          batch.VertexCount, indices, static_cast<int>(indexCount), sizeof(int));
    if (batch.IsOpaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return;
  }
  const Upload& upload = _pages.For(batch);
  // The batch vouches for its tints and for what it covers; its texels only the page's own pixels can vouch for.
  if (batch.IsOpaque && _unblended[index] < 0) _unblended[index] = _pages.AreTexelsOpaque(batch, upload);
  const bool isUnblended = batch.IsOpaque && _unblended[index] == 1;
  const float* uv = &first.Uv.x;
  int uvStride = sizeof first;
  if (upload.IsMoved()) {
    // From the page's coordinates to the texture's.
    _partUvs.clear();
    for (size_t i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
      _partUvs.push_back(upload.UvOf(_list.Vertices()[i].Uv, _pages.PictureOf(i)));
    }
    uv = &_partUvs[0].x;
    uvStride = sizeof(Vec2);
  }
  if (isUnblended) SDL_SetTextureBlendMode(upload.Handle, SDL_BLENDMODE_NONE);
  SDL_RenderGeometryRaw(_renderer, upload.Handle, &_pixelPositions[batch.FirstVertex].x, sizeof(Vec2),
                        reinterpret_cast<const SDL_Color*>(first.Tint.data()), sizeof first, uv, uvStride,
                        batch.VertexCount, indices, static_cast<int>(indexCount), sizeof(int));
  if (isUnblended) SDL_SetTextureBlendMode(upload.Handle, SDL_BLENDMODE_BLEND);
}

void ListPainter::PaintWithin(const std::vector<SDL_Rect>& areas, size_t from, size_t to) {
  const glm::ivec2 screen(RoundToInt(Screen::PixelSize().x), RoundToInt(Screen::PixelSize().y));
  _areaSquares.Reset(areas, screen);
  CoverCells(areas, screen);
  for (size_t index = 0, triangle = 0; index < to; triangle += _list.Batches()[index].IndexCount / 3, ++index) {
    if (index < from) continue;
    const DrawList::Batch& batch = _list.Batches()[index];
    const SDL_Rect clip = Placed(ClipOf(batch));
    if (SDL_RectEmpty(&clip) || !NearsAreas(_batchPixels[index])) continue;
    const Upload* upload = IsPlainWhite(*batch.Page) ? nullptr : &_pages.For(batch);
    _withinPositions.clear();
    _withinUvs.clear();
    _withinColors.clear();
    _withinIndices.clear();
    AddWithin(areas, clip, batch, &_trianglePixels[triangle], upload && upload->IsMoved() ? upload : nullptr);
    if (_withinIndices.empty()) continue;
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_RenderGeometryRaw(_renderer, upload ? upload->Handle : nullptr, &_withinPositions[0].x, sizeof(Vec2),
                          _withinColors.data(), sizeof(SDL_Color), upload ? &_withinUvs[0].x : nullptr,
                          upload ? static_cast<int>(sizeof(Vec2)) : 0, static_cast<int>(_withinPositions.size()),
                          _withinIndices.data(), static_cast<int>(_withinIndices.size()), sizeof(int));
  }
}

void ListPainter::AddWithin(const std::vector<SDL_Rect>& areas, const SDL_Rect& clip, const DrawList::Batch& batch,
                            const Bounds* boxes, const Upload* moved) {
  const int* indices = &_list.Indices()[batch.FirstIndex];
  const size_t triangles = batch.IndexCount / 3;
  // A run of triangles that share corners whose pixels all lie within the areas, as those that changed do, is drawn
  // once as it is rather than in a piece for each area: those pieces were most of what the parts drew. A run goes
  // whole or cut, since an edge drawn whole on one side and cut on the other may leave a pixel on it to neither.
  size_t runEnd = 0;
  bool isRunWhole = false;
  for (size_t i = 0; i < triangles; ++i) {
    if (i == runEnd) {
      runEnd = RunEnd(indices, i, triangles);
      isRunWhole = IsRunWithinCells(batch, boxes, i, runEnd);
    }
    if (isRunWhole) {
      AddWhole(batch, indices + i * 3, moved);
    } else if (NearsAreas(boxes[i])) {
      CutToAreas(areas, clip, batch, indices + i * 3, boxes[i], moved);
    }
  }
}

size_t ListPainter::RunEnd(const int* indices, size_t first, size_t triangles) {
  const auto sharesCorner = [&](size_t a, size_t b) {
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) {
        if (indices[a * 3 + j] == indices[b * 3 + k]) return true;
      }
    }
    return false;
  };
  size_t end = first + 1;
  while (end < triangles && sharesCorner(end - 1, end)) ++end;
  return end;
}

bool ListPainter::IsRunWithinCells(const DrawList::Batch& batch, const Bounds* boxes, size_t first, size_t end) const {
  const int* indices = &_list.Indices()[batch.FirstIndex];
  for (size_t k = first; k < end; ++k) {
    std::array<Vec2, 3> positions;
    for (int c = 0; c < 3; ++c) positions[c] = _pixelPositions[batch.FirstVertex + indices[k * 3 + c]];
    if (!NearsAreas(boxes[k]) || !IsWithinCells(positions, boxes[k])) return false;
  }
  return true;
}

void ListPainter::CutToAreas(const std::vector<SDL_Rect>& areas, const SDL_Rect& clip, const DrawList::Batch& batch,
                             const int* corners, const Bounds& box, const Upload* moved) {
  std::array<ClippedVertex, 3> read;
  bool isRead = false;
  _areaSquares.ForEachNear(box, [&](uint32_t area) {
    // What misses the area misses its part within the clip.
    const SDL_Rect& whole = areas[area];
    if (box.Min.x >= whole.x + whole.w || box.Max.x <= whole.x || box.Min.y >= whole.y + whole.h ||
        box.Max.y <= whole.y) {
      return;
    }
    const SDL_Rect within = Intersection(whole, clip);
    if (SDL_RectEmpty(&within) || box.Min.x >= within.x + within.w || box.Max.x <= within.x ||
        box.Min.y >= within.y + within.h || box.Max.y <= within.y) {
      return;
    }
    if (!isRead) {
      for (int c = 0; c < 3; ++c) {
        const size_t at = batch.FirstVertex + corners[c];
        const DrawList::Vertex& vertex = _list.Vertices()[at];
        read[c] = {_pixelPositions[at], moved ? moved->UvOf(vertex.Uv, _pages.PictureOf(at)) : vertex.Uv,
                   glm::vec4(vertex.Tint[0], vertex.Tint[1], vertex.Tint[2], vertex.Tint[3])};
      }
      isRead = true;
    }
    ClipInto(read, within, box, batch, corners, moved);
  });
}

void ListPainter::CoverCells(const std::vector<SDL_Rect>& areas, glm::ivec2 screen) {
  // On the grid that the parts were found on, so that a triangle within the cells that changed lies within its parts.
  constexpr int CellPixels = ChangedParts::CellPixels;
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

bool ListPainter::NearsAreas(const Bounds& box) const {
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

bool ListPainter::IsWithinCells(const std::array<Vec2, 3>& corners, const Bounds& box) const {
  constexpr float Margin = ChangedCells::Margin;
  const float cell = ChangedParts::CellPixels;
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

void ListPainter::AddWhole(const DrawList::Batch& batch, const int* corners, const Upload* moved) {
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

void ListPainter::ClipInto(const std::array<ClippedVertex, 3>& corners, const SDL_Rect& area, const Bounds& box,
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
