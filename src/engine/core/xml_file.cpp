/*
 * Loads a whole file, checks its root element and then reads attributes on demand, turning each
 * fault into a ContentError. The source text is kept beside the parsed tree because the tree knows
 * only offsets, which are turned into line numbers by looking at that text.
 */
#include "engine/core/xml_file.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/content.h"

namespace Hearth::Engine {

XmlFile::XmlFile(const std::filesystem::path& path, std::string_view rootName)
    : _name(path.string()), _text(ReadFile(path)) {
  // load_buffer parses a copy of its own, so _text stays as read and the offsets still fit it.
  const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
  if (!result) throw ContentError(_name, LineAt(_text, result.offset), result.description());
  if (Root().name() != rootName) Refuse(Root(), fmt::format("the root must be <{}>", rootName));
}

std::string XmlFile::Text(pugi::xml_node element, const char* name) const {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) Refuse(element, fmt::format("<{}> lacks the attribute {}", element.name(), name));
  return attribute.value();
}

template <class T>
T XmlFile::Parse(pugi::xml_node element, const char* name) const {
  const std::string text = Text(element, name);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the attribute: as an integer, \"12px\" stops at the p and \"1.5\" at the
  // point, and both are refused, as are empty text and a value out of range.
  if (error != std::errc() || end != text.data() + text.size()) {
    Refuse(element, fmt::format("{}=\"{}\" is not a number", name, text));
  }
  return value;
}

int XmlFile::Integer(pugi::xml_node element, const char* name) const { return Parse<int>(element, name); }

float XmlFile::Number(pugi::xml_node element, const char* name) const { return Parse<float>(element, name); }

// The fallback stands in only for an absent attribute; a malformed one is still refused.
float XmlFile::Number(pugi::xml_node element, const char* name, float fallback) const {
  return element.attribute(name) ? Number(element, name) : fallback;
}

void XmlFile::Refuse(pugi::xml_node element, std::string_view reason) const {
  throw ContentError(_name, LineAt(_text, element.offset_debug()), reason);
}

}  // namespace Hearth::Engine
