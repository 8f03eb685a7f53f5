// Rectangles of the screen in pixels, as the renderer takes them, and where a batch's corners and clip fall in them.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/list_changes.h"
#include "engine/render/view.h"

namespace Hearth::Engine {

inline SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

inline SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{0, 0, 0, 0};
  SDL_IntersectRect(&a, &b, &both);
  return both;
}

// A page that is only opaque white, as the one that shapes of a plain colour are drawn from: sampling it gives the tint
// alone, so such a batch is drawn as coloured triangles with no texture, which the rasteriser shades for far less.
inline bool IsPlainWhite(const Texture& page) {
  constexpr size_t AtMost = 16;
  return !page.IsPacked() && page.Pixels.Pixels.size() <= AtMost && !page.Pixels.Pixels.empty() &&
         std::ranges::all_of(page.Pixels.Pixels, [](const Pixel& pixel) {
           return pixel.R == 255 && pixel.G == 255 && pixel.B == 255 && pixel.A == 255;
         });
}

inline Vec2 ToPixels(Vec2 point, float scale, float height) { return {point.x * scale, height - point.y * scale}; }

inline SDL_Rect ToPixels(const Bounds& box, float scale, float height) {
  const Vec2 topLeft = glm::round(ToPixels({box.Min.x, box.Max.y}, scale, height));
  const Vec2 size = glm::round(ToPixels({box.Max.x, box.Min.y}, scale, height)) - topLeft;
  return {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)};
}

// Where on the screen, in pixels, the batch may draw.
inline SDL_Rect ClipOf(const DrawList::Batch& batch) {
  return ToPixels(batch.Clip.value_or(Screen::Area()).Intersection(Screen::Area()), Screen::PixelScale(),
                  Screen::PixelSize().y);
}

// The pixels that a box in screen units may touch.
inline PixelRect PixelsAround(const Bounds& box, float scale, float height) {
  const int left = static_cast<int>(std::floor(box.Min.x * scale)) - 1;
  const int top = static_cast<int>(std::floor(height - box.Max.y * scale)) - 1;
  const int right = static_cast<int>(std::ceil(box.Max.x * scale)) + 1;
  const int bottom = static_cast<int>(std::ceil(height - box.Min.y * scale)) + 1;
  return {left, top, right - left, bottom - top};
}

}  // namespace Hearth::Engine
