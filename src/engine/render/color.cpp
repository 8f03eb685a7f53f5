/*
 * Turns text into a colour, trying exact, case-sensitive names first and then hexadecimal digits
 * after a '#', whose count picks the layout; anything else gives nothing.
 */
#include "engine/render/color.h"

#include "engine/core/words.h"

namespace Hearth::Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> Named[] = {
      {"white", White()},       {"black", Black()},      {"clear", Clear()},        {"red", Rgb(0xff0000)},
      {"green", Rgb(0x008000)}, {"blue", Rgb(0x0000ff)}, {"yellow", Rgb(0xffff00)}, {"orange", Rgb(0xffa500)}};
  for (const auto& [name, color] : Named) {
    if (name == text) return color;
  }
  const auto digits = text.starts_with('#') ? ParseNumber<uint32_t>(text.substr(1), 16) : std::nullopt;
  if (!digits) return std::nullopt;
  switch (text.size() - 1) {
    // Each digit is a channel of its own: "#f80" gives 15/15, 8/15 and 0/15.
    case 3: return Color{(*digits >> 8) / 15.0f, (*digits >> 4 & 15) / 15.0f, (*digits & 15) / 15.0f};
    case 6: return Rgb(*digits);
    case 8: return Rgb(*digits >> 8, (*digits & 255) / 255.0f);
    default: return std::nullopt;
  }
}

}  // namespace Hearth::Engine
