// Splits rich text into plain text and the looks of its stretches.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace Hearth::Engine {

struct MarkedText {
  struct Span {
    // Lasts until the next one begins.
    size_t Begin = 0;
    std::optional<Engine::Color> Color;
    // Times the style's size.
    float Scale = 1;
    bool IsStruck = false;
  };

  std::string Plain;
  std::vector<Span> Spans{Span{}};
};

// Each kind of tag nests on its own, so tags may overlap or stay open. What is not a known tag is text.
MarkedText ParseMarkup(std::string_view text, float baseSize);

}  // namespace Hearth::Engine
