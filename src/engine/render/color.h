// A colour with straight alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Hearth::Engine {

struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {1, 1, 1, 0}; }
  // Rgb(0x6b3f22).
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  // "#rgb", "#rrggbb", "#rrggbbaa" or a basic name such as "red".
  static std::optional<Color> Parse(std::string_view text);
  static constexpr Color Lerp(Color from, Color to, float t) {
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
  }

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
  bool operator==(const Color&) const = default;
};

constexpr float Luminance(float red, float green, float blue) { return 0.299f * red + 0.587f * green + 0.114f * blue; }

}  // namespace Hearth::Engine
