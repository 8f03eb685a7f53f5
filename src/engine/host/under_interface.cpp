// The second picture that the window keeps beside its picture: of what the list draws before its mark, the world
// under the interface. A part of the kept picture is this copied in, with only what lies over the mark drawn on it;
// it is brought up to date where what lies under the mark changed, or left behind where little did.
#include "engine/host/drawing_in_parts.h"

#include <span>

#include "engine/core/log.h"
#include "engine/host/screen_pixels.h"

namespace Hearth::Engine {

bool DrawingInParts::FollowUnder(UnderUse use, const std::vector<PixelRect>& parts) {
  // Only the kept picture, drawn upside down, is drawn over the picture under the mark.
  const std::optional<size_t> over = _list.FirstOver();
  if (!over || !_isUpsideDown || !PrepareUnder()) return false;
  std::optional<std::vector<PixelRect>> areas = UnderChanges(*over);
  const Vec2 size = Screen::PixelSize();
  const double screen = static_cast<double>(size.x) * size.y;
  if (areas) {
    double changed = 0;
    for (const PixelRect& area : *areas) {
      _staleUnder.MarkAll(area);
      changed += static_cast<double>(area.Width) * area.Height;
    }
    // Left behind, what lies under the mark is drawn again in the kept picture wherever a part meets the cells, until
    // the picture under the mark is next brought up to date: a picture drawn whole copies all of it.
    const double left = static_cast<double>(_staleUnder.MarkedCount()) * CellPixels * CellPixels;
    bool isLeftBehind =
        use != UnderUse::Whole && changed <= MostShareLeftBehind * screen && left <= MostShareInParts * screen;
    if (isLeftBehind && use == UnderUse::InParts) {
      double whole = 0;
      for (const PixelRect& part : parts) {
        const PixelRect box = _staleUnder.MarkedWithin(part);
        whole += static_cast<double>(box.Width) * box.Height;
      }
      isLeftBehind = whole <= MostLeftBehindOverChanged * changed + LeftBehindAllowance;
    }
    if (isLeftBehind || _staleUnder.IsEmpty()) {
      _isUnderFollowed = true;
      return true;
    }
    areas = JoinCheapest(CoverOf(_staleUnder), MostPartsInAPass);
    double stale = 0;
    for (const PixelRect& area : *areas) stale += static_cast<double>(area.Width) * area.Height;
    if (stale > MostShareInParts * screen) areas.reset();
  }
  if (SDL_SetRenderTarget(_renderer, _under) != 0) {
    Log::Warning("Cannot draw into the picture under the screen: {}", SDL_GetError());
    _canUnder = false;
    DropUnder();
    SDL_SetRenderTarget(_renderer, _kept);
    return false;
  }
  PaintUnder(*over, areas);
  _staleUnder.Reset(glm::ivec2(RoundToInt(size.x), RoundToInt(size.y)), CellPixels);
  SDL_SetRenderTarget(_renderer, _kept);
  _isUnderStale = false;
  _isUnderFollowed = true;
  return true;
}

std::optional<std::vector<PixelRect>> DrawingInParts::UnderChanges(size_t over) {
  const float scale = Screen::PixelScale();
  const Vec2 size = Screen::PixelSize();
  const glm::ivec2 screen(RoundToInt(size.x), RoundToInt(size.y));
  const std::optional<size_t> shownOver = _shown.FirstOver();
  // A batch under the mark in one list and over it in the other would be drawn twice or not at all: the lists' batches
  // are paired from their starts and from their ends, and as long as no pair lies across the mark, none is, however
  // many batches come and go over it (as one does where a picture over the mark is drawn from another page).
  if (_isUnderStale || !_hasShown || !shownOver || *shownOver != over || !PairsOnOneSide(_shown, _list, over) ||
      _shown.BackgroundOf(_shownCamera.Background) != _list.BackgroundOf(ViewCamera::Main().Background) ||
      _shownCamera.Position != ViewCamera::Main().Position ||
      _shownCamera.HalfHeight != ViewCamera::Main().HalfHeight || _staleUnder.Size() != screen) {
    return std::nullopt;
  }
  const auto isPageChanged = [&](const DrawList::Batch& batch) {
    if (IsPlainWhite(*batch.Page)) return !_shownPlain.contains({batch.Page, batch.Page->Version});
    const Upload* upload = _pages.Find(batch);
    return !upload || upload->IsNew;
  };
  size_t under = 0;
  for (size_t i = 0; i < over; ++i) under += _list.Batches()[i].IndexCount / 3;
  size_t shownUnder = 0;
  for (size_t i = 0; i < over; ++i) shownUnder += _shown.Batches()[i].IndexCount / 3;
  _underCells.Reset(screen, CellPixels);
  // Every change under the mark, even where what is drawn over it hides it: the picture under it is copied wherever
  // the picture changes, hidden there or not. Only the opaque cores of pictures under the mark hide a change there.
  if (!_areTrianglesFound) _changedTriangles = ChangedTriangles(_shown, _list, isPageChanged);
  _areTrianglesFound = true;
  const auto cores = [&](const DrawList& list, bool isBefore) {
    return OpaqueRectsOfBoxes(list, scale, size.y, LeastHidingSide,
                              [&](const DrawList::Batch& batch) { return !isBefore || !isPageChanged(batch); });
  };
  if (!_changedTriangles.empty()) {
    _opaqueNearBefore.Reset(cores(_shown, true), screen, shownUnder);
    _opaqueNearAfter.Reset(cores(_list, false), screen, under);
  }
  for (const ChangedTriangle& triangle : _changedTriangles) {
    if (triangle.Triangle >= (triangle.IsBefore ? shownUnder : under)) continue;
    std::array<Vec2, 3> corners;
    for (int i = 0; i < 3; ++i) corners[i] = ToPixels(triangle.Corners[i], scale, size.y);
    const PixelRect around = PixelsAround(triangle.Box, scale, size.y);
    _underCells.Mark(corners, around, triangle.Triangle,
                     (triangle.IsBefore ? _opaqueNearBefore : _opaqueNearAfter).Near(around));
  }
  std::vector<PixelRect> areas = JoinCheapest(CoverOf(_underCells), MostPartsInAPass);
  double changed = 0;
  for (const PixelRect& area : areas) changed += static_cast<double>(area.Width) * area.Height;
  if (changed > MostShareInParts * size.x * size.y) return std::nullopt;
  return areas;
}

void DrawingInParts::PaintUnder(size_t over, const std::optional<std::vector<PixelRect>>& areas) {
  const Vec2 size = Screen::PixelSize();
  double drawn = 0;
  if (areas) {
    for (const PixelRect& area : *areas) drawn += static_cast<double>(area.Width) * area.Height;
  }
  _lastUnderShare = areas ? drawn / (size.x * size.y) : 1;
  SetBackgroundColour();
  if (!areas) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    PaintBatches({0, 0, RoundToInt(size.x), RoundToInt(size.y)}, 0, over);
  } else if (!areas->empty()) {
    if (!_areBoxesPlaced) PlaceVertices(true);
    _underAreas.clear();
    for (const PixelRect& area : *areas) _underAreas.push_back(Placed({area.X, area.Y, area.Width, area.Height}));
    FillAreas(_underAreas);
    PaintWithin(_underAreas, 0, over);
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void DrawingInParts::CopyUnder(const std::vector<SDL_Rect>& areas) {
  SDL_RenderSetClipRect(_renderer, nullptr);
  // As memory where the renderer can, rather than drawn: each pixel of a part is then a few bytes moved, not a texel
  // read, shaded and written by the rasteriser, which was a third of a picture in the rain. Both pictures are render
  // targets of one size, whose rows are kept in the order that their places count them, so a part is the same box of
  // texels in each.
  if (_copyTexels && _underName && _keptName) {
    SDL_RenderFlush(_renderer);
    const SDL_Rect whole{0, 0, _keptSize.x, _keptSize.y};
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
  const Vec2 size(_keptSize);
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

bool DrawingInParts::PrepareUnder() {
  if (!_canUnder || !_kept) return false;
  if (_under) return true;
  _under = MakePicture(_renderer, _keptSize);
  if (!_under) {
    Log::Warning("Cannot keep the picture under the screen: {}", SDL_GetError());
    _canUnder = false;
    return false;
  }
  // As the kept picture is, so that texels are copied between them as they lie; where the driver would not, they are
  // drawn.
  const bool isAsKept = !_isKeptLaidOut || LayOutAsTheWindow(_renderer, _under, _keptSize);
  _copyTexels = _usesShortcuts && isAsKept ? TexelCopier(_renderer) : nullptr;
  _underName = _copyTexels ? GlNameOf(_under, _keptSize) : 0;
  _keptName = _copyTexels ? GlNameOf(_kept, _keptSize) : 0;
  _isUnderStale = true;
  return true;
}

void DrawingInParts::DropUnder() {
  if (_under) SDL_DestroyTexture(_under);
  _under = nullptr;
  _underName = _keptName = 0;
  _isUnderStale = true;
}

}  // namespace Hearth::Engine
