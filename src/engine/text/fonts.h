// The fonts of content/fonts.csv. Each character is taken from the primary font if it has it, and otherwise from the
// first in the file that does.
#pragma once

#include <string>
#include <string_view>

namespace Hearth::Engine {

class Fonts {
 public:
  // Returns false, changing nothing, for an unknown name.
  static bool SetPrimary(std::string_view name);
  static const std::string& Primary();
  // Changes whenever the same text would be laid out differently.
  static int Version();
  static bool HasGlyph(char32_t character);
};

}  // namespace Hearth::Engine
