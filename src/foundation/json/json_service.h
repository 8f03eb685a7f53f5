// Records as compact JSON text in their device form, and back.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/fields.h"

namespace Com::Orvan::Vode::Adapter::JsonConverter {

class JsonService {
 public:
  template <class T>
  static std::string Serialize(const T& record) {
    return ToText(Fields::Write(record, Form::Device));
  }

  // Throws ValueError for malformed text or a value of the wrong shape.
  template <class T>
  static T Deserialize(std::string_view text) {
    return Fields::Read<T>(Parse(text), Form::Device);
  }

  // A timestamp is written as ISO 8601 text, and stays text when it is parsed. Bytes that are not UTF-8 become U+FFFD
  // both ways, so that one bad byte in a text costs that text's character and not the document.
  static std::string ToText(const Value& value);
  // ToText of a map, cut where the value of each named member stands, so that its text can be written apart: one more
  // part than names. The map must hold the members in the order named, each as an empty list; std::logic_error if not.
  static std::vector<std::string> ToTextAround(const Value& map, std::span<const std::string_view> names);
  static Value Parse(std::string_view text);

  // The text with each byte that is not part of a UTF-8 character replaced by U+FFFD; nothing when there is none.
  static std::optional<std::string> RepairUtf8(std::string_view text);
};

}  // namespace Com::Orvan::Vode::Adapter::JsonConverter
