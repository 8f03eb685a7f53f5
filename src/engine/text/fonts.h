// The fonts of content/fonts.csv. Each character is taken from the first, the main font, if it has it; then from the
// chosen fallback; then from any other, so that a name in another script still shows. General punctuation, such as
// "…", is taken from the fallback first.
#pragma once

#include <string>
#include <string_view>

namespace Hearth::Engine {

class Fonts {
 public:
  // The empty name chooses none. Throws ContentError for an unknown one.
  static void SetFallback(std::string_view name);
  static std::string Fallback();
  // Changes whenever the same text might be laid out differently.
  static int Version();
  static bool HasGlyph(char32_t character);
  // The number of the font to draw the character with; the main font's when none has it.
  static int FontFor(char32_t character);

 private:
  int _fallback = 0;
};

}  // namespace Hearth::Engine
