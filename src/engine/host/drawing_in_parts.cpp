// Composing the window's picture: whole, or in the parts that changed, into the kept picture or straight to the
// window, and the batches drawn whole within an area.
#include "engine/host/drawing_in_parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "engine/host/screen_pixels.h"
#include "engine/render/drawable.h"

namespace Hearth::Engine {
namespace {

static_assert(sizeof(DrawList::Vertex) == 5 * sizeof(float) && std::is_trivially_copyable_v<DrawList::Vertex>,
              "vertices are compared as bytes");

bool HasSameVertices(const DrawList& a, const DrawList& b) {
  return a.Vertices().size() == b.Vertices().size() &&
         std::memcmp(a.Vertices().data(), b.Vertices().data(), a.Vertices().size() * sizeof(DrawList::Vertex)) == 0;
}

}  // namespace

DrawingInParts::DrawingInParts(SDL_Window* window, SDL_Renderer* renderer, bool isOnDisplay)
    : _window(window), _renderer(renderer), _pages(renderer, _list, _shown) {
  _canKeep = isOnDisplay && SDL_RenderTargetSupported(_renderer);
  _showsParts = _canKeep && DrawsOnTheProcessor(_renderer);
  _readsTurned = TurnedRows::IsIn(_renderer);
}

void DrawingInParts::LoseTextures() {
  // Each texture is made again when next drawn.
  DropKept();
  _pages.Forget();
  _isShownStale = true;
}

bool DrawingInParts::Show() {
  DrawScene(_list);
  const bool isSame = IsSameAsShown();
  if (isSame && !_isShownStale) return false;
  // Where nothing that shows has changed, the window goes on showing the same pixels.
  const Composed composed = Compose(isSame, true, _isShownStale);
  if (composed == Composed::Nothing) return false;
  if (composed == Composed::InBackBuffer) {
    SDL_RenderPresent(_renderer);
    _isSurfaceStale = true;
  }
  _isShownStale = false;
  ++_drawn.Pictures;
  _drawn.Screens += _lastDrawnShare;
  _drawn.Passes += _lastPasses;
  _drawn.Underlaid += _lastUnderlaid;
  _drawn.UnderScreens += std::exchange(_lastUnderShare, 0);
  return true;
}

bool DrawingInParts::IsSameAsShown() const {
  if (!_hasShown || _shown.BackgroundOf(_shownCamera.Background) != _list.BackgroundOf(ViewCamera::Main().Background) ||
      _list.Batches() != _shown.Batches() || !std::ranges::equal(_list.Indices(), _shown.Indices()) ||
      !HasSameVertices(_list, _shown)) {
    return false;
  }
  return std::ranges::all_of(_list.Batches(), [&](const DrawList::Batch& batch) {
    if (IsPlainWhite(*batch.Page)) return _shownPlain.contains({batch.Page, batch.Page->Version});
    const Upload* upload = _pages.Find(batch);
    return upload && upload->Handle && upload->Version == batch.Page->Version;
  });
}

Bitmap DrawingInParts::Capture() {
  DrawScene(_list);
  const bool isSame = IsSameAsShown();
  // Read back through the kept picture where there is one, so that what is read is what the kept picture shows.
  Compose(isSame, false, true);
  // What is read back is in the back buffer, not yet shown.
  _isShownStale = _isShownStale || !isSame;
  _lastUnderShare = 0;
  Bitmap picture(RoundToInt(Screen::PixelSize().x), RoundToInt(Screen::PixelSize().y));
  // A band of rows at a time, since the renderer reads into a buffer of its own first.
  for (int top = 0; top < picture.Height; top += RowsReadAtATime) {
    const SDL_Rect rows{0, top, picture.Width, std::min(RowsReadAtATime, picture.Height - top)};
    if (SDL_RenderReadPixels(_renderer, &rows, SDL_PIXELFORMAT_RGBA32, &picture.At(0, top),
                             picture.Width * sizeof(Pixel)) != 0) {
      throw std::runtime_error(fmt::format("Cannot read the picture back: {}", SDL_GetError()));
    }
  }
  for (Pixel& pixel : picture.Pixels) pixel.A = 255;
  return picture;
}

DrawingInParts::Composed DrawingInParts::Compose(bool isSame, bool mayDrawStraight, bool mustCopy) {
  _areTrianglesFound = false;
  _pages.BeginPicture(_hasShown);
  // Every page drawn is uploaded first, so that a page uploaded since the last picture counts as changed.
  for (const DrawList::Batch& batch : _list.Batches()) {
    const SDL_Rect clip = ClipOf(batch);
    if (!SDL_RectEmpty(&clip) && !IsPlainWhite(*batch.Page)) _pages.For(batch);
  }
  std::optional<std::vector<PixelRect>> areas = isSame ? std::vector<PixelRect>{} : ChangedAreas();
  if (!areas && !mayDrawStraight) {
    // Drawn whole into the kept picture.
    areas.emplace();
    _isKeptStale = true;
  }
  bool isKept = _canKeep && areas && PrepareKept();
  if (isKept && SDL_SetRenderTarget(_renderer, _kept) != 0) {
    Log::Warning("Cannot draw into the kept picture: {}", SDL_GetError());
    KeepPicture(false);
    isKept = false;
  }
  Composed composed = Composed::InBackBuffer;
  if (mayDrawStraight) _shownParts.clear();
  _isUnderFollowed = false;
  _lastUnderlaid = 0;
  if (isKept) {
    const bool wasStale = _isKeptStale;
    _isUpsideDown = true;
    if (_isKeptStale) {
      Paint({});
    } else if (!areas->empty()) {
      Paint(*areas);
    } else {
      _lastDrawnShare = 0;
      _lastPasses = 0;
      // What changed is hidden, but the picture under the screen may show it later.
      if (!isSame && _list.FirstOver()) {
        PlaceVertices(true);
        FollowUnder(UnderUse::Hidden);
      }
    }
    _isUpsideDown = false;
    SDL_SetRenderTarget(_renderer, nullptr);
    _isKeptStale = false;
    const bool isWhole = mustCopy || wasStale;
    if (!isWhole && areas->empty()) {
      composed = Composed::Nothing;
    } else if (!isWhole && mayDrawStraight && _showsParts && ShowParts(*areas)) {
      // The window's own pixels are touched only where a part is handed to them: a whole picture is presented, which
      // spares the memory of the rest of them.
      composed = Composed::Shown;
    } else {
      SDL_RenderCopyEx(_renderer, _kept, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
    }
  } else {
    Paint({});
    _isKeptStale = true;
  }
  // A picture drawn without following the picture under the screen leaves it behind.
  if (!isSame && !_isUnderFollowed) _isUnderStale = true;
  _pages.EndPicture();
  if (!isSame) std::swap(_list, _shown);
  _shownPlain.clear();
  for (const DrawList::Batch& batch : _shown.Batches()) {
    if (IsPlainWhite(*batch.Page)) _shownPlain.emplace(batch.Page, batch.Page->Version);
  }
  _shownCamera = ViewCamera::Main();
  _hasShown = true;
  return composed;
}

void DrawingInParts::PlaceVertices(bool isInParts) {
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

void DrawingInParts::Paint(const std::vector<PixelRect>& areas) {
  const Vec2 size = Screen::PixelSize();
  PlaceVertices(!areas.empty());
  const bool isUnder = FollowUnder(areas.empty() ? UnderUse::Whole : UnderUse::InParts, areas);
  const size_t from = isUnder ? *_list.FirstOver() : 0, to = _list.Batches().size();
  SetBackgroundColour();
  const SDL_Rect screen{0, 0, RoundToInt(size.x), RoundToInt(size.y)};
  if (areas.empty()) {
    if (isUnder) {
      CopyUnder({});
    } else {
      SDL_RenderClear(_renderer);
    }
    PaintBatches(screen, from, to);
    _lastDrawnShare = 1;
    _lastPasses = 1;
    _lastUnderlaid = isUnder ? 1 : 0;
  } else {
    double drawn = 0;
    _placedAreas.clear();
    _copiedAreas.clear();
    _wholeAreas.clear();
    for (const PixelRect& area : areas) {
      const SDL_Rect placed = Placed({area.X, area.Y, area.Width, area.Height});
      _placedAreas.push_back(placed);
      drawn += static_cast<double>(area.Width) * area.Height;
      // Where the picture under the mark was left behind, what lies under the mark is drawn over the copy, in the box
      // of the cells left behind.
      const PixelRect left = isUnder ? _staleUnder.MarkedWithin(area) : area;
      if (left != area) _copiedAreas.push_back(placed);
      if (left.Width > 0) _wholeAreas.push_back(Placed({left.X, left.Y, left.Width, left.Height}));
    }
    if (!_copiedAreas.empty()) CopyUnder(_copiedAreas);
    if (!_wholeAreas.empty()) {
      FillAreas(_wholeAreas);
      if (isUnder) PaintWithin(_wholeAreas, 0, from);
    }
    PaintWithin(_placedAreas, from, to);
    _lastDrawnShare = drawn / (size.x * size.y);
    _lastPasses = areas.size();
    _lastUnderlaid = _copiedAreas.size();
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void DrawingInParts::SetBackgroundColour() {
  const Color background = _list.BackgroundOf(ViewCamera::Main().Background);
  SDL_SetRenderDrawColor(_renderer, RoundToInt(background.R * 255), RoundToInt(background.G * 255),
                         RoundToInt(background.B * 255), 255);
}

void DrawingInParts::FillAreas(const std::vector<SDL_Rect>& areas) {
  // The fill replaces what was there, and the shapes of a plain colour that follow it are blended again.
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRects(_renderer, areas.data(), static_cast<int>(areas.size()));
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SDL_Rect DrawingInParts::Placed(const SDL_Rect& rect) const {
  return _isUpsideDown ? SDL_Rect{rect.x, RoundToInt(Screen::PixelSize().y) - rect.y - rect.h, rect.w, rect.h} : rect;
}

void DrawingInParts::PaintBatches(const SDL_Rect& area, size_t from, size_t to) {
  const bool isWhole = area.w >= RoundToInt(Screen::PixelSize().x) && area.h >= RoundToInt(Screen::PixelSize().y);
  for (size_t index = 0, triangle = 0; index < to; triangle += _list.Batches()[index].IndexCount / 3, ++index) {
    if (index < from) continue;
    const DrawList::Batch& batch = _list.Batches()[index];
    const SDL_Rect clip = Intersection(Placed(ClipOf(batch)), area);
    if (SDL_RectEmpty(&clip)) continue;
    // A triangle draws nothing outside the box of its corners, so only those that meet the area are drawn in it.
    const int* indices = &_list.Indices()[batch.FirstIndex];
    size_t indexCount = batch.IndexCount;
    if (isWhole) {
      // A triangle lights only the pixels whose centres it holds, so one whose box holds none within the clip draws
      // nothing: those beyond the screen's edges, and slivers between two rows or columns of centres, as at the widest
      // zoom the ground's edges give many. A little is added round the box for the rasteriser's rounding.
      constexpr float Rounding = 1.0f / 16;
      const auto holdsCentres = [&](float low, float high, int first, int count) {
        const float from = std::max(std::ceil(low - Rounding - 0.5f), static_cast<float>(first));
        const float to = std::min(std::floor(high + Rounding - 0.5f), static_cast<float>(first + count - 1));
        return from <= to;
      };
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
      if (_someIndices.empty()) continue;
      indices = _someIndices.data();
      indexCount = _someIndices.size();
    } else {
      const auto meets = [&](const Bounds& box) {
        return box.Min.x <= clip.x + clip.w + 1 && box.Max.x >= clip.x - 1 && box.Min.y <= clip.y + clip.h + 1 &&
               box.Max.y >= clip.y - 1;
      };
      if (!meets(_batchPixels[index])) continue;
      _someIndices.clear();
      const Bounds* boxes = &_trianglePixels[triangle];
      for (size_t i = 0; i < batch.IndexCount / 3; ++i) {
        if (meets(boxes[i])) _someIndices.insert(_someIndices.end(), indices + i * 3, indices + i * 3 + 3);
      }
      if (_someIndices.empty()) continue;
      indices = _someIndices.data();
      indexCount = _someIndices.size();
    }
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
      continue;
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
}

}  // namespace Hearth::Engine
