#include "engine/host/under_interface.h"

#include <span>

#include "engine/core/log.h"
#include "engine/host/changed_parts.h"
#include "engine/host/drawn_lists.h"
#include "engine/host/kept_picture.h"
#include "engine/host/list_painter.h"
#include "engine/host/screen_pixels.h"

namespace Hearth::Engine {

UnderInterface::UnderInterface(SDL_Renderer* renderer, const DrawnLists& lists, const PageTextures& pages,
                               ChangedParts& changed, ListPainter& painter)
    : _renderer(renderer), _lists(lists), _pages(pages), _changed(changed), _painter(painter) {}

bool UnderInterface::Follow(const KeptPicture& kept, Use use, const std::vector<PixelRect>& parts) {
  // Only the kept picture, drawn upside down, is drawn over the picture under the mark.
  const std::optional<size_t> over = _lists.List.FirstOver();
  if (!over || !_painter.IsUpsideDown() || !Prepare(kept)) return false;
  std::optional<std::vector<PixelRect>> areas = Changes(*over);
  const Vec2 size = Screen::PixelSize();
  const double screen = static_cast<double>(size.x) * size.y;
  if (areas) {
    double changed = 0;
    for (const PixelRect& area : *areas) {
      _staleCells.MarkAll(area);
      changed += static_cast<double>(area.Width) * area.Height;
    }
    // Left behind, what lies under the mark is drawn again in the kept picture wherever a part meets the cells, until
    // the picture under the mark is next brought up to date: a picture drawn whole copies all of it.
    constexpr int Cell = ChangedParts::CellPixels;
    const double left = static_cast<double>(_staleCells.MarkedCount()) * Cell * Cell;
    bool isLeftBehind =
        use != Use::Whole && changed <= MostShareLeftBehind * screen && left <= ChangedParts::MostShareInParts * screen;
    if (isLeftBehind && use == Use::InParts) {
      double whole = 0;
      for (const PixelRect& part : parts) {
        const PixelRect box = _staleCells.MarkedWithin(part);
        whole += static_cast<double>(box.Width) * box.Height;
      }
      isLeftBehind = whole <= MostLeftBehindOverChanged * changed + LeftBehindAllowance;
    }
    if (isLeftBehind || _staleCells.IsEmpty()) {
      _isFollowed = true;
      return true;
    }
    areas = ChangedParts::PartsOf(_staleCells);
  }
  if (SDL_SetRenderTarget(_renderer, _under) != 0) {
    Log::Warning("Cannot draw into the picture under the screen: {}", SDL_GetError());
    _canUnder = false;
    Drop();
    SDL_SetRenderTarget(_renderer, kept.Texture());
    return false;
  }
  Paint(*over, areas);
  _staleCells.Reset(glm::ivec2(RoundToInt(size.x), RoundToInt(size.y)), ChangedParts::CellPixels);
  SDL_SetRenderTarget(_renderer, kept.Texture());
  _isStale = false;
  _isFollowed = true;
  return true;
}

std::optional<std::vector<PixelRect>> UnderInterface::Changes(size_t over) {
  const float scale = Screen::PixelScale();
  const Vec2 size = Screen::PixelSize();
  const glm::ivec2 screen(RoundToInt(size.x), RoundToInt(size.y));
  const std::optional<size_t> shownOver = _lists.Shown.FirstOver();
  // A batch under the mark in one list and over it in the other would be drawn twice or not at all: the lists' batches
  // are paired from their starts and from their ends, and as long as no pair lies across the mark, none is, however
  // many batches come and go over it (as one does where a picture over the mark is drawn from another page).
  if (_isStale || !_lists.HasShown || !shownOver || *shownOver != over ||
      !PairsOnOneSide(_lists.Shown, _lists.List, over) || !_lists.IsSameView() || _staleCells.Size() != screen) {
    return std::nullopt;
  }
  size_t under = 0;
  for (size_t i = 0; i < over; ++i) under += _lists.List.Batches()[i].IndexCount / 3;
  size_t shownUnder = 0;
  for (size_t i = 0; i < over; ++i) shownUnder += _lists.Shown.Batches()[i].IndexCount / 3;
  _changedCells.Reset(screen, ChangedParts::CellPixels);
  // Every change under the mark, even where what is drawn over it hides it: the picture under it is copied wherever
  // the picture changes, hidden there or not. Only the opaque cores of pictures under the mark hide a change there.
  const std::vector<ChangedTriangle>& triangles = _changed.Triangles();
  const auto cores = [&](const DrawList& list, bool isBefore) {
    return OpaqueRectsOfBoxes(list, scale, size.y, ChangedParts::LeastHidingSide, [&](const DrawList::Batch& batch) {
      return !isBefore || !_lists.IsPageChanged(batch, _pages);
    });
  };
  if (!triangles.empty()) {
    _opaqueNearBefore.Reset(cores(_lists.Shown, true), screen, shownUnder);
    _opaqueNearAfter.Reset(cores(_lists.List, false), screen, under);
  }
  for (const ChangedTriangle& triangle : triangles) {
    if (triangle.Triangle >= (triangle.IsBefore ? shownUnder : under)) continue;
    std::array<Vec2, 3> corners;
    for (int i = 0; i < 3; ++i) corners[i] = ToPixels(triangle.Corners[i], scale, size.y);
    const PixelRect around = PixelsAround(triangle.Box, scale, size.y);
    _changedCells.Mark(corners, around, triangle.Triangle,
                       (triangle.IsBefore ? _opaqueNearBefore : _opaqueNearAfter).Near(around));
  }
  return ChangedParts::PartsOf(_changedCells);
}

void UnderInterface::Paint(size_t over, const std::optional<std::vector<PixelRect>>& areas) {
  const Vec2 size = Screen::PixelSize();
  double drawn = 0;
  if (areas) {
    for (const PixelRect& area : *areas) drawn += static_cast<double>(area.Width) * area.Height;
  }
  _drawnShare = areas ? drawn / (size.x * size.y) : 1;
  _painter.SetBackgroundColour();
  if (!areas) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    _painter.PaintBatches({0, 0, RoundToInt(size.x), RoundToInt(size.y)}, 0, over);
  } else if (!areas->empty()) {
    if (!_painter.AreBoxesPlaced()) _painter.PlaceVertices(true);
    _placedAreas.clear();
    for (const PixelRect& area : *areas) {
      _placedAreas.push_back(_painter.Placed({area.X, area.Y, area.Width, area.Height}));
    }
    _painter.FillAreas(_placedAreas);
    _painter.PaintWithin(_placedAreas, 0, over);
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void UnderInterface::Copy(const std::vector<SDL_Rect>& areas) {
  SDL_RenderSetClipRect(_renderer, nullptr);
  // As memory where the renderer can, rather than drawn: each pixel of a part is then a few bytes moved, not a texel
  // read, shaded and written by the rasteriser, which was a third of a picture in the rain. Both pictures are render
  // targets of one size, whose rows are kept in the order that their places count them, so a part is the same box of
  // texels in each.
  if (_copyTexels && _underName && _keptName) {
    SDL_RenderFlush(_renderer);
    const SDL_Rect whole{0, 0, _size.x, _size.y};
    for (const SDL_Rect& area : areas.empty() ? std::span(&whole, 1) : std::span(areas)) {
      const SDL_Rect within = Intersection(area, whole);
      if (SDL_RectEmpty(&within)) continue;
      _copyTexels(_underName, GlTexture2d, 0, within.x, within.y, 0, _keptName, GlTexture2d, 0, within.x, within.y, 0,
                  within.w, within.h, 1);
    }
    return;
  }
  if (areas.empty()) {
    SDL_RenderCopy(_renderer, _under, nullptr, nullptr);
    return;
  }
  // One quad for each area, all in one call, texel for pixel.
  const Vec2 size(_size);
  _copyPositions.clear();
  _copyUvs.clear();
  _copyIndices.clear();
  for (const SDL_Rect& area : areas) {
    const int first = static_cast<int>(_copyPositions.size());
    const Vec2 from(area.x, area.y), to(area.x + area.w, area.y + area.h);
    for (const Vec2 corner : {from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)}) {
      _copyPositions.push_back(corner);
      _copyUvs.push_back(corner / size);
    }
    _copyIndices.insert(_copyIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  _copyColors.assign(_copyPositions.size(), SDL_Color{255, 255, 255, 255});
  SDL_RenderGeometryRaw(_renderer, _under, &_copyPositions[0].x, sizeof(Vec2), _copyColors.data(), sizeof(SDL_Color),
                        &_copyUvs[0].x, sizeof(Vec2), static_cast<int>(_copyPositions.size()), _copyIndices.data(),
                        static_cast<int>(_copyIndices.size()), sizeof(int));
}

bool UnderInterface::Prepare(const KeptPicture& kept) {
  if (!_canUnder || !kept.Texture()) return false;
  if (_under) return true;
  _under = MakePicture(_renderer, kept.Size());
  if (!_under) {
    Log::Warning("Cannot keep the picture under the screen: {}", SDL_GetError());
    _canUnder = false;
    return false;
  }
  _size = kept.Size();
  // As the kept picture is, so that texels are copied between them as they lie; where the driver would not, they are
  // drawn.
  const bool isAsKept = !kept.IsLaidOut() || LayOutAsTheWindow(_renderer, _under, _size);
  _copyTexels = kept.UsesShortcuts() && isAsKept ? TexelCopier(_renderer) : nullptr;
  _underName = _copyTexels ? GlNameOf(_under, _size) : 0;
  _keptName = _copyTexels ? GlNameOf(kept.Texture(), _size) : 0;
  _isStale = true;
  return true;
}

void UnderInterface::Drop() {
  if (_under) SDL_DestroyTexture(_under);
  _under = nullptr;
  _underName = _keptName = 0;
  _isStale = true;
}

}  // namespace Hearth::Engine
