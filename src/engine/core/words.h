// Words and numbers in content files, read strictly and whatever the process's locale.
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

}  // namespace Hearth::Engine
