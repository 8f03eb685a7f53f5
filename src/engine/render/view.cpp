/*
 * Keeps the window's size in pixels with the scale derived from it, and builds the camera's map
 * from the world to screen units on the two.
 */
#include "engine/render/view.h"

#include <algorithm>

#include "engine/core/singleton.h"

namespace Hearth::Engine {

Bounds Screen::SafeArea() {
  const Bounds& insets = Singleton::Of<Screen>()._insets;
  return {insets.Min, Size() - insets.Max};
}

Vec2 Screen::PixelSize() { return Singleton::Of<Screen>()._pixels; }

float Screen::PixelScale() { return Singleton::Of<Screen>()._pixelScale; }

void Screen::SetPixelSize(int width, int height) {
  Screen& screen = Singleton::Of<Screen>();
  // At least one pixel each way keeps the scale above zero, since Size divides by it.
  screen._pixels = Vec2(std::max(width, 1), std::max(height, 1));
  screen._pixelScale = std::min(screen._pixels.x / ReferenceSize.x, screen._pixels.y / ReferenceSize.y);
}

void Screen::SetSafeInsets(Vec2 leftBottom, Vec2 rightTop) { Singleton::Of<Screen>()._insets = {leftBottom, rightTop}; }

ViewCamera& ViewCamera::Main() { return Singleton::Of<ViewCamera>(); }

Affine ViewCamera::View() const {
  const Vec2 center = Screen::Size() / 2.0f;
  // On a screen 1080 units high, a HalfHeight of 5 gives 540 / 5 = 108 units to a world unit.
  const float scale = center.y / HalfHeight;
  return Affine::From(center - Position * scale, 0, Vec2(scale));
}

}  // namespace Hearth::Engine
