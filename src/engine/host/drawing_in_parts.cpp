#include "engine/host/drawing_in_parts.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/host/screen_pixels.h"
#include "engine/render/drawable.h"

namespace Hearth::Engine {

DrawingInParts::DrawingInParts(SDL_Window* window, SDL_Renderer* renderer, bool isOnDisplay)
    : _renderer(renderer),
      _pages(renderer, _lists.List, _lists.Shown),
      _painter(renderer, _lists.List, _pages),
      _changed(_lists, _pages),
      _under(renderer, _lists, _pages, _changed, _painter),
      _kept(window, renderer, isOnDisplay, _under) {}

void DrawingInParts::LoseTextures() {
  // Each texture is made again when next drawn.
  _kept.Drop();
  _pages.Forget();
  _isShownStale = true;
}

bool DrawingInParts::Show() {
  DrawScene(_lists.List);
  const bool isSame = _lists.IsSameAsShown(_pages);
  if (isSame && !_isShownStale) return false;
  // Where nothing that shows has changed, the window goes on showing the same pixels.
  const Composed composed = Compose(isSame, true, _isShownStale);
  if (composed == Composed::Nothing) return false;
  if (composed == Composed::InBackBuffer) {
    SDL_RenderPresent(_renderer);
    _kept.Presented();
  }
  _isShownStale = false;
  ++_drawn.Pictures;
  _drawn.Screens += _lastDrawnShare;
  _drawn.Passes += _lastPasses;
  _drawn.Underlaid += _lastUnderlaid;
  _drawn.UnderScreens += _under.TakeDrawnShare();
  return true;
}

Bitmap DrawingInParts::Capture() {
  DrawScene(_lists.List);
  const bool isSame = _lists.IsSameAsShown(_pages);
  // Read back through the kept picture where there is one, so that what is read is what the kept picture shows.
  Compose(isSame, false, true);
  // What is read back is in the back buffer, not yet shown.
  _isShownStale = _isShownStale || !isSame;
  _under.TakeDrawnShare();
  Bitmap picture(RoundToInt(Screen::PixelSize().x), RoundToInt(Screen::PixelSize().y));
  // A band of rows at a time, since the renderer reads into a buffer of its own first.
  constexpr int Rows = KeptPicture::RowsReadAtATime;
  for (int top = 0; top < picture.Height; top += Rows) {
    const SDL_Rect rows{0, top, picture.Width, std::min(Rows, picture.Height - top)};
    if (SDL_RenderReadPixels(_renderer, &rows, SDL_PIXELFORMAT_RGBA32, &picture.At(0, top),
                             picture.Width * sizeof(Pixel)) != 0) {
      throw std::runtime_error(fmt::format("Cannot read the picture back: {}", SDL_GetError()));
    }
  }
  for (Pixel& pixel : picture.Pixels) pixel.A = 255;
  return picture;
}

DrawingInParts::Composed DrawingInParts::Compose(bool isSame, bool mayDrawStraight, bool mustCopy) {
  _changed.BeginPicture();
  _under.BeginPicture();
  _pages.BeginPicture(_lists.HasShown);
  // Every page drawn is uploaded first, so that a page uploaded since the last picture counts as changed.
  for (const DrawList::Batch& batch : _lists.List.Batches()) {
    const SDL_Rect clip = ClipOf(batch);
    if (!SDL_RectEmpty(&clip) && !IsPlainWhite(*batch.Page)) _pages.For(batch);
  }
  std::optional<std::vector<PixelRect>> areas;
  if (isSame) {
    areas.emplace();
  } else if (_kept.CanKeep()) {
    areas = _changed.Find();
  }
  if (!areas && !mayDrawStraight) {
    // Drawn whole into the kept picture.
    areas.emplace();
    _kept.MarkStale();
  }
  bool isKept = _kept.CanKeep() && areas && _kept.Prepare();
  if (isKept && SDL_SetRenderTarget(_renderer, _kept.Texture()) != 0) {
    Log::Warning("Cannot draw into the kept picture: {}", SDL_GetError());
    _kept.Keep(false);
    isKept = false;
  }
  Composed composed = Composed::InBackBuffer;
  if (mayDrawStraight) _kept.ForgetShownParts();
  _lastUnderlaid = 0;
  if (isKept) {
    const bool wasStale = _kept.IsStale();
    _painter.SetUpsideDown(true);
    if (_kept.IsStale()) {
      Paint({});
    } else if (!areas->empty()) {
      Paint(*areas);
    } else {
      _lastDrawnShare = 0;
      _lastPasses = 0;
      // What changed is hidden, but the picture under the screen may show it later.
      if (!isSame && _lists.List.FirstOver()) {
        _painter.PlaceVertices(true);
        _under.Follow(_kept, UnderInterface::Use::Hidden);
      }
    }
    _painter.SetUpsideDown(false);
    SDL_SetRenderTarget(_renderer, nullptr);
    _kept.MarkDrawn();
    const bool isWhole = mustCopy || wasStale;
    if (!isWhole && areas->empty()) {
      composed = Composed::Nothing;
    } else if (!isWhole && mayDrawStraight && _kept.ShowsParts() && _kept.ShowParts(*areas)) {
      // The window's own pixels are touched only where a part is handed to them: a whole picture is presented, which
      // spares the memory of the rest of them.
      composed = Composed::Shown;
    } else {
      SDL_RenderCopyEx(_renderer, _kept.Texture(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
    }
  } else {
    Paint({});
    _kept.MarkStale();
  }
  _under.EndPicture(isSame);
  _pages.EndPicture();
  _lists.Keep(isSame);
  return composed;
}

void DrawingInParts::Paint(const std::vector<PixelRect>& areas) {
  const Vec2 size = Screen::PixelSize();
  _painter.PlaceVertices(!areas.empty());
  const bool isUnder =
      _under.Follow(_kept, areas.empty() ? UnderInterface::Use::Whole : UnderInterface::Use::InParts, areas);
  const size_t from = isUnder ? *_lists.List.FirstOver() : 0, to = _lists.List.Batches().size();
  _painter.SetBackgroundColour();
  const SDL_Rect screen{0, 0, RoundToInt(size.x), RoundToInt(size.y)};
  if (areas.empty()) {
    if (isUnder) {
      _under.Copy({});
    } else {
      SDL_RenderClear(_renderer);
    }
    _painter.PaintBatches(screen, from, to);
    _lastDrawnShare = 1;
    _lastPasses = 1;
    _lastUnderlaid = isUnder ? 1 : 0;
  } else {
    double drawn = 0;
    _placedAreas.clear();
    _copiedAreas.clear();
    _wholeAreas.clear();
    for (const PixelRect& area : areas) {
      const SDL_Rect placed = _painter.Placed({area.X, area.Y, area.Width, area.Height});
      _placedAreas.push_back(placed);
      drawn += static_cast<double>(area.Width) * area.Height;
      // Where the picture under the mark was left behind, what lies under the mark is drawn over the copy, in the box
      // of the cells left behind.
      const PixelRect left = isUnder ? _under.LeftBehindWithin(area) : area;
      if (left != area) _copiedAreas.push_back(placed);
      if (left.Width > 0) _wholeAreas.push_back(_painter.Placed({left.X, left.Y, left.Width, left.Height}));
    }
    if (!_copiedAreas.empty()) _under.Copy(_copiedAreas);
    if (!_wholeAreas.empty()) {
      _painter.FillAreas(_wholeAreas);
      if (isUnder) _painter.PaintWithin(_wholeAreas, 0, from);
    }
    _painter.PaintWithin(_placedAreas, from, to);
    _lastDrawnShare = drawn / (size.x * size.y);
    _lastPasses = areas.size();
    _lastUnderlaid = _copiedAreas.size();
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

}  // namespace Hearth::Engine
