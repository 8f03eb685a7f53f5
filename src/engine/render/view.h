// The screen and the camera that maps the world onto it. Screen units are those of the 1920 by 1080 reference canvas,
// with the origin at the bottom left and y up; a window of another shape has more of them one way. Pointers and screen
// canvases both use them, so nothing outside the engine sees a pixel.
#pragma once

#include "engine/render/color.h"
#include "engine/scene/geometry.h"

namespace Hearth::Engine {

class Screen {
 public:
  static constexpr bool OutlivesReset = true;
  static constexpr Vec2 ReferenceSize{1920, 1080};

  // 1920 by 1440 on a 4:3 window, 2400 by 1080 on a 20:9 one.
  static Vec2 Size() { return PixelSize() / PixelScale(); }
  static Bounds Area() { return {Vec2(0), Size()}; }
  // What no notch or rounded corner covers.
  static Bounds SafeArea();
  static Vec2 PixelSize();
  // Pixels to a screen unit.
  static float PixelScale();

  static void SetPixelSize(int width, int height);
  // In screen units.
  static void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop);

 private:
  Vec2 _pixels{1280, 720};
  float _pixelScale = 720 / ReferenceSize.y;
  Bounds _insets;
};

class ViewCamera {
 public:
  static ViewCamera& Main();

  // The world point at the centre of the screen.
  Vec2 Position{0};
  // World units from the centre of the screen to its top.
  float HalfHeight = 5;
  Color Background = Color::Black();

  // From the world to screen units.
  Affine View() const;
  Vec2 WorldToScreen(Vec2 point) const { return View().Apply(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Apply(point); }
  Bounds VisibleBounds() const { return View().Inverse().Apply(Screen::Area()); }
};

}  // namespace Hearth::Engine
