// Words and numbers in content files, read strictly and whatever the process's locale, and the length of a text.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Hearth::Engine {

// Empty unless the whole text is one finite number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10) {
  Number value{};
  const char* last = text.data() + text.size();
  std::from_chars_result result;
  if constexpr (std::is_integral_v<Number>) {
    result = std::from_chars(text.data(), last, value, base);
  } else {
    result = std::from_chars(text.data(), last, value);
  }
  if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The non-empty pieces between separators.
inline std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\r\n") {
  std::vector<std::string> words;
  for (size_t begin = text.find_first_not_of(separators); begin != text.npos;) {
    const size_t end = text.find_first_of(separators, begin);
    words.emplace_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(separators, end);
  }
  return words;
}

// UTF-8 bytes after the first of a character.
inline bool ContinuesCharacter(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// A character's length in UTF-16 units, by its first byte: two for one of four bytes, beyond U+FFFF.
inline int Utf16UnitsOf(unsigned char leading) { return leading >= 0xf0 ? 2 : 1; }

// The length in UTF-16 units, as the rules on names count it.
inline int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (const unsigned char byte : utf8) {
    if (!ContinuesCharacter(byte)) units += Utf16UnitsOf(byte);
  }
  return units;
}

}  // namespace Hearth::Engine
