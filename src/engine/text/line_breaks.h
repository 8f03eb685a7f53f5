// Where a line may begin in a text: ICU's rules and dictionaries for the language, phrases for Japanese, and the
// words that the game keeps whole, such as the names of its people and places.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Hearth::Engine {

class LineBreaks {
 public:
  static constexpr bool OutlivesReset = true;

  enum class Opportunity : uint8_t {
    None,
    // Only where a line has room for no other: inside a Japanese phrase, where the script's rules allow it.
    LastResort,
    // Only where a line has no preferred place: before a kana that follows a kanji or a kana other than a particle,
    // which is most often inside a word, such as a verb and its ending; between two katakana or two kanji; between a
    // kanji and the honorific お or ご before it; and between two Thai words, inside the phrase that blanks set apart.
    Fallback,
    Preferred,
  };

  // Words of `language` that no line may cut. Replaces those given before for that language.
  static void KeepWhole(std::string_view language, std::vector<std::string> words);
  // For each byte of `text` and its end, whether a line may begin there, for a text in `language` (a code such as
  // "en", "ja" or "th").
  static std::vector<Opportunity> Find(std::string_view text, std::string_view language);

  LineBreaks();
  ~LineBreaks();

 private:
  struct Breakers;
  std::unique_ptr<Breakers> _breakers;
};

}  // namespace Hearth::Engine
