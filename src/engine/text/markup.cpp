/*
 * Turns tagged text into plain text plus spans in a single pass. Each tag that is obeyed pushes or
 * pops one of three independent stacks, and a new span then records the tops of all three at the
 * current length of the plain text.
 */
#include "engine/text/markup.h"

#include "engine/core/words.h"
#include "engine/text/text_layout.h"

namespace Hearth::Engine {
namespace {

// "40", "+4", "-4" or "80%".
std::optional<float> ParseScale(std::string_view text, float baseSize) {
  const bool isPercent = text.ends_with('%');
  const bool isRelative = text.starts_with('+') || text.starts_with('-');
  if (isPercent) text.remove_suffix(1);
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto number = ParseNumber<float>(text);
  if (!number) return std::nullopt;
  // With a base size of 40, "+4" gives 4 / 40 + 1 = 1.1, "-4" gives 0.9 and "80%" gives 0.8. The
  // base is the style's size, not that of an enclosing tag.
  const float scale = *number / (isPercent ? 100 : baseSize) + (isRelative ? 1 : 0);
  return scale > 0 ? std::optional(scale) : std::nullopt;
}

template <class T>
bool Open(std::vector<T>& stack, std::optional<T> value) {
  if (value) stack.push_back(*value);
  return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
  // A closing tag with nothing to close still counts as a tag, so it vanishes from the text.
  if (!stack.empty()) stack.pop_back();
  return true;
}

class OpenTags {
 public:
  // Whether it was a tag.
  bool Apply(std::string_view tag, float baseSize) {
    if (tag == "/color") return Close(_colors);
    if (tag == "/size") return Close(_scales);
    if (tag == "/s") return Close(_strikes);
    if (tag == "s") return Open(_strikes, std::optional(true));
    std::string value(tag.substr(tag.find('=') + 1));
    std::erase(value, '"');
    if (tag.starts_with("color=")) return Open(_colors, Color::Parse(value));
    // A value that does not parse leaves the stack alone and returns false, so the whole tag stays
    // visible as text.
    return tag.starts_with("size=") && Open(_scales, ParseScale(value, baseSize));
  }

  MarkedText::Span SpanFrom(size_t begin) const {
    return {begin, _colors.empty() ? std::nullopt : std::optional(_colors.back()), _scales.empty() ? 1 : _scales.back(),
            !_strikes.empty()};
  }

 private:
  std::vector<Color> _colors;
  std::vector<float> _scales;
  std::vector<bool> _strikes;
};

}  // namespace

MarkedText ParseMarkup(std::string_view text, float baseSize) {
  MarkedText marked;
  OpenTags tags;
  for (size_t open = text.find('<'); open != text.npos; open = text.find('<')) {
    marked.Plain += text.substr(0, open);
    text.remove_prefix(open + 1);
    const size_t close = text.find('>');
    if (close != text.npos && tags.Apply(text.substr(0, close), baseSize)) {
      marked.Spans.push_back(tags.SpanFrom(marked.Plain.size()));
      text.remove_prefix(close + 1);
    } else {
      // Only the bracket is consumed, so the search resumes right behind it: "<<s>" yields a "<"
      // and then a strike tag.
      marked.Plain += '<';
    }
  }
  marked.Plain += text;
  return marked;
}

std::string StripMarkup(std::string_view text) { return ParseMarkup(text, TextStyle().Size).Plain; }

}  // namespace Hearth::Engine
