// A place on an island's grid, or a step between two places.
#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <functional>

namespace Hearth::Engine {

struct Cell {
  int x = 0;
  int y = 0;

  constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
  constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
  constexpr auto operator<=>(const Cell&) const = default;
};

}  // namespace Hearth::Engine

template <>
struct std::hash<Hearth::Engine::Cell> {
  size_t operator()(Hearth::Engine::Cell cell) const noexcept {
    // Open-addressed maps use the low bits, so both coordinates must reach them.
    const uint64_t packed = uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y);
    const uint64_t mixed = packed * 0x9e3779b97f4a7c15ULL;
    return mixed ^ mixed >> 32;
  }
};

// "(3, -2)": also the form of a cell as a key in saved documents.
template <>
struct fmt::formatter<Hearth::Engine::Cell> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(Hearth::Engine::Cell cell, format_context& context) const {
    return fmt::format_to(context.out(), "({}, {})", cell.x, cell.y);
  }
};
