#include "engine/host/kept_picture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/host/driver_calls.h"
#include "engine/host/screen_pixels.h"
#include "engine/host/under_interface.h"

namespace Hearth::Engine {

KeptPicture::KeptPicture(SDL_Window* window, SDL_Renderer* renderer, bool isOnDisplay, UnderInterface& under)
    : _window(window), _renderer(renderer), _under(under) {
  _canKeep = isOnDisplay && SDL_RenderTargetSupported(_renderer);
  _showsParts = _canKeep && DrawsOnTheProcessor(_renderer);
  _readsTurned = TurnedRows::IsIn(_renderer);
}

bool KeptPicture::Prepare() {
  const glm::ivec2 size(glm::round(Screen::PixelSize()));
  glm::ivec2 output(0);
  SDL_GetRendererOutputSize(_renderer, &output.x, &output.y);
  // Until the renderer has followed a change of size, the picture is drawn straight.
  if (output != size) return false;
  if (_kept && _size == size) return true;
  Drop();
  _kept = MakePicture(_renderer, size);
  if (!_kept) {
    Log::Warning("Cannot keep the picture: {}", SDL_GetError());
    _canKeep = false;
    return false;
  }
  _isLaidOut = _usesShortcuts && LayOutAsTheWindow(_renderer, _kept, size);
  _size = size;
  _isStale = true;
  return true;
}

void KeptPicture::Keep(bool isKept) {
  _canKeep = isKept && SDL_RenderTargetSupported(_renderer);
  _showsParts = _showsParts && _canKeep;
  if (!_canKeep) Drop();
}

void KeptPicture::Drop() {
  _under.Drop();
  if (_kept) SDL_DestroyTexture(_kept);
  _kept = nullptr;
  _isStale = true;
}

bool KeptPicture::ShowParts(const std::vector<PixelRect>& parts) {
  SDL_Surface* surface = SDL_GetWindowSurface(_window);
  // Until the window's pixels have followed a change of size, or where they are of another kind, the kept picture is
  // copied whole.
  if (!surface || surface->w != _size.x || surface->h != _size.y || surface->format->BytesPerPixel != 4) {
    return false;
  }
  if (SDL_SetRenderTarget(_renderer, _kept) != 0) return false;
  SDL_Rect rows = NoteParts(parts, *surface);
  // After a picture presented whole, which reaches the window past its own pixels, or in pixels made anew, the whole
  // kept picture is read into them once, so that they hold what the window shows; the display still takes the parts.
  const bool isWhole = _isSurfaceStale || surface != _surfaceRead;
  if (ReadStraight(*surface, isWhole)) rows = {0, 0, 0, 0};
  const bool isRead = ReadInBands(*surface, isWhole, rows);
  SDL_SetRenderTarget(_renderer, nullptr);
  if (isRead && (_shownRects.empty() || SDL_UpdateWindowSurfaceRects(_window, _shownRects.data(),
                                                                     static_cast<int>(_shownRects.size())) == 0)) {
    _isSurfaceStale = false;
    _surfaceRead = surface;
    return true;
  }
  Log::Warning("Cannot show a part of the picture: {}", SDL_GetError());
  _showsParts = false;
  return false;
}

SDL_Rect KeptPicture::NoteParts(const std::vector<PixelRect>& parts, const SDL_Surface& surface) {
  _shownRects.clear();
  _shownParts.clear();
  SDL_Rect rows{0, 0, 0, 0};
  for (const PixelRect& part : parts) {
    const SDL_Rect rect = Intersection({part.X, part.Y, part.Width, part.Height}, {0, 0, surface.w, surface.h});
    if (SDL_RectEmpty(&rect)) continue;
    _shownRects.push_back(rect);
    _shownParts.push_back({rect.x, rect.y, rect.w, rect.h});
    rows = SDL_RectEmpty(&rows) ? rect : Union(rows, rect);
  }
  return rows;
}

bool KeptPicture::ReadStraight(SDL_Surface& surface, bool isWhole) {
  // Each part in one reading, straight into the window's pixels, where they lie as the kept picture's texels do: four
  // bytes of blue, green, red and alpha, which the window takes for one that it leaves out. With no buffer between, a
  // reading costs about its pixels, and the bands' spans take half as many again as the parts hold.
  const Uint32 format = surface.format->format;
  const std::optional<TurnedRows> turned =
      _readsTurned && (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) ? TurnedRows::Find()
                                                                                               : std::nullopt;
  if (!turned || SDL_RenderFlush(_renderer) != 0) return false;
  if (isWhole) {
    _readRects.assign(1, {0, 0, surface.w, surface.h});
  } else {
    JoinClose(_shownRects, _readRects, _openReadings);
  }
  if (!turned->Read(_readRects, _size.y, static_cast<uint8_t*>(surface.pixels), surface.pitch)) {
    Log::Warning("Cannot read the picture straight into the window's pixels");
    _readsTurned = false;
    return false;
  }
  // The boxes read hold the parts and the kept picture's pixels between them, which the window's own pixels there
  // show too: handed over as they were read, the display takes fewer rectangles.
  if (!isWhole) std::swap(_shownRects, _readRects);
  return true;
}

bool KeptPicture::ReadInBands(SDL_Surface& surface, bool isWhole, SDL_Rect rows) {
  // A band of rows at a time, since the renderer reads into a buffer of its own first, and in each band the columns
  // that its parts span, those a little apart read together: each reading waits for the rasteriser, and one for each
  // part of each band cost more than drawing them.
  const std::vector<SDL_Rect>* reading = &_shownRects;
  if (isWhole && !SDL_RectEmpty(&rows)) {
    rows = {0, 0, surface.w, surface.h};
    _readRects.assign(1, rows);
    reading = &_readRects;
  }
  for (int top = rows.y; top < rows.y + rows.h; top += RowsReadAtATime) {
    if (!ReadBand(surface, *reading, top, std::min(top + RowsReadAtATime, rows.y + rows.h))) return false;
  }
  return true;
}

bool KeptPicture::ReadBand(SDL_Surface& surface, const std::vector<SDL_Rect>& reading, int top, int bottom) {
  const int bytes = surface.format->BytesPerPixel;
  _bandParts.clear();
  for (const SDL_Rect& rect : reading) {
    if (rect.y < bottom && rect.y + rect.h > top) _bandParts.push_back(&rect);
  }
  std::ranges::sort(_bandParts, {}, [](const SDL_Rect* rect) { return rect->x; });
  for (size_t first = 0; first < _bandParts.size();) {
    int right = _bandParts[first]->x + _bandParts[first]->w;
    size_t last = first + 1;
    for (; last < _bandParts.size() && _bandParts[last]->x <= right + JoinedSpanGap; ++last) {
      right = std::max(right, _bandParts[last]->x + _bandParts[last]->w);
    }
    const SDL_Rect span{_bandParts[first]->x, top, right - _bandParts[first]->x, bottom - top};
    const int pitch = span.w * bytes;
    _readPixels.resize(static_cast<size_t>(pitch) * span.h);
    // The kept picture is upside down, so the band's rows come bottom first.
    const SDL_Rect flipped{span.x, _size.y - span.y - span.h, span.w, span.h};
    if (SDL_RenderReadPixels(_renderer, &flipped, surface.format->format, _readPixels.data(), pitch) != 0) {
      return false;
    }
    for (size_t k = first; k < last; ++k) {
      const SDL_Rect& rect = *_bandParts[k];
      for (int row = std::max(rect.y, top); row < std::min(rect.y + rect.h, bottom); ++row) {
        std::memcpy(
            static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(row) * surface.pitch +
                static_cast<ptrdiff_t>(rect.x) * bytes,
            &_readPixels[static_cast<size_t>(bottom - 1 - row) * pitch + static_cast<size_t>(rect.x - span.x) * bytes],
            static_cast<size_t>(rect.w) * bytes);
      }
    }
    first = last;
  }
  return true;
}

void KeptPicture::JoinClose(const std::vector<SDL_Rect>& parts, std::vector<SDL_Rect>& joined,
                            std::vector<size_t>& open) {
  joined.assign(parts.begin(), parts.end());
  std::ranges::sort(joined, {}, [](const SDL_Rect& rect) { return std::pair(rect.y, rect.x); });
  const auto areaOf = [](const SDL_Rect& rect) { return static_cast<int64_t>(rect.w) * rect.h; };
  open.clear();
  size_t count = 0;
  for (const SDL_Rect& part : joined) {
    // A box whose rows between it and the part cost more than a reading is no longer joined: the parts come top first.
    // Nor is one read long before, which lies far to the left or far above.
    std::erase_if(open, [&](size_t box) {
      const SDL_Rect& rect = joined[box];
      return static_cast<int64_t>(part.y - (rect.y + rect.h)) * rect.w > ReadingCostInPixels ||
             box + MostBoxesOpenToJoin < count;
    });
    size_t best = count;
    int64_t least = ReadingCostInPixels + 1;
    for (const size_t box : open) {
      const int64_t added = areaOf(Union(joined[box], part)) - areaOf(joined[box]) - areaOf(part);
      if (added < least) {
        least = added;
        best = box;
      }
    }
    if (best < count) {
      joined[best] = Union(joined[best], part);
    } else {
      // Written over a part already taken: `count` never passes the part being looked at.
      joined[count] = part;
      open.push_back(count++);
    }
  }
  joined.resize(count);
}

void KeptPicture::ShowInParts(bool isInParts) { _showsParts = isInParts && _canKeep && DrawsOnTheProcessor(_renderer); }

void KeptPicture::UseDriverShortcuts(bool isUsed) {
  // The pictures are made anew, laid out for the calls that are used, and find the calls to copy between them.
  if (isUsed != _usesShortcuts) Drop();
  _usesShortcuts = isUsed;
  _readsTurned = isUsed && TurnedRows::IsIn(_renderer);
}

Bitmap KeptPicture::Shown() const {
  SDL_Surface* surface = _showsParts ? SDL_GetWindowSurface(_window) : nullptr;
  if (!surface || surface->format->BytesPerPixel != 4) return {};
  Bitmap picture(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), picture.Width * sizeof(Pixel));
  for (Pixel& pixel : picture.Pixels) pixel.A = 255;
  return picture;
}

}  // namespace Hearth::Engine
