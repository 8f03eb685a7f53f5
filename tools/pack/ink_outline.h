// The outline that a picture is drawn within, so that its clear parts cost no pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/math.h"

namespace Hearth::Pack {

using Polygon = std::vector<Engine::Vec2>;

// What of a convex polygon lies where a point's dot product with `normal` is at most `limit`.
Polygon Cut(const Polygon& polygon, Engine::Vec2 normal, float limit);
float AreaOf(const Polygon& polygon);

// A filtered sample mixes the texels whose centres lie within a texel of it. A texel of the half-size page is a square
// of two by two pixels of the full page, on its even grid, so a sample drawn farther than this from every such square
// with ink, along either axis, picks up none of it from either page (from the full page alone, half a pixel would do).
inline constexpr float InkReach = 1;

// The least alpha of a texel that counts as ink. A texel of alpha a/255 changes the pixel under it by at most a levels
// of a channel, and a sample that filters only fainter texels, from either page, is as faint, so what is left outside
// the outline would change no pixel by more than this less one: too little to see. The soft rims of clouds, glows and
// shadows end in such texels.
inline constexpr uint8_t InkAlpha = 4;

// The convex hull of the squares of the half-size page's texels that hold the picture's ink, grown by the reach, within
// its box, in pixels from the top left, turning from +x to +y. Empty where the picture has no ink.
Polygon ReachHull(const Engine::Bitmap& page, int left, int top, int width, int height);

// A convex polygon of at most `most` corners (three or more) that holds `hull` and lies within the box of `size`, each
// edge a line of one of the hull's, made by dropping the edges whose loss adds least area.
Polygon Simplified(Polygon hull, size_t most, Engine::Vec2 size);

// "x y x y ...", what the picture is drawn within, from the top left, or nothing where that would save little: the
// reach hull simplified to the fewest corners that give up little of its saving, each written to a tenth of a pixel
// and no nearer the squares with ink than the reach, or the box cut along the axes and diagonals where that costs less.
std::string InkOutline(const Engine::Bitmap& page, int left, int top, int width, int height);

}  // namespace Hearth::Pack
