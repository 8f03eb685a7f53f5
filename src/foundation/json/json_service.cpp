/*
 * Turns values into compact JSON text and such text back into values. Writing walks a value
 * recursively with Writer, which gathers the text in one string; ToText takes that string whole
 * and ToTextAround takes it in pieces. Parsing lets the library build its tree, which FromJson
 * copies into a Value, and text with damaged bytes gets a second attempt after RepairUtf8.
 */
#include "foundation/json/json_service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/log.h"

namespace Com::Orvan::Vode::Adapter::JsonConverter {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any record, and far short of the stack.
constexpr int MaxDepth = 64;

Value FromJson(const Json& json) {
  if (json.is_object()) {
    Value::Map map;
    for (const auto& [key, content] : json.get_ref<const Json::object_t&>()) map.push_back({key, FromJson(content)});
    return map;
  }
  if (json.is_array()) {
    Value::Array array;
    array.reserve(json.size());
    for (const Json& element : json) array.push_back(FromJson(element));
    return array;
  }
  // Must stand before the integer test, which accepts unsigned numbers too. 18446744073709551615
  // does not fit int64_t and becomes a double; 5 fits and goes on to the next line.
  if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) return json.get<double>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  return nullptr;
}

// Compact JSON written straight from the value, byte for byte what the library would write of it: an island holds
// thousands of members, and building the library's tree first took most of a save pass.
class Writer {
 public:
  void Write(const Value& value) {
    switch (value.GetKind()) {
      case Value::Kind::Null: _text += "null"; return;
      case Value::Kind::Integer: return WriteInteger(value.AsInteger());
      // The library keeps the decimal point of 2.0, so it reads back as a double and not as an
      // integer. Infinity and NaN come out as null.
      case Value::Kind::Double: _text += Json(value.AsDouble()).dump(); return;
      case Value::Kind::Flag: _text += value.AsFlag() ? "true" : "false"; return;
      case Value::Kind::Text: return WriteText(value.AsText());
      case Value::Kind::Timestamp: return WriteText(Hearth::Engine::ToIso8601(value.AsTimestamp()));
      case Value::Kind::Map: {
        _text += '{';
        for (bool isFirst = true; const auto& [key, content] : value.AsMap()) {
          // exchange returns the old flag, so the first member writes no comma and each later one
          // does.
          if (!std::exchange(isFirst, false)) _text += ',';
          WriteText(key);
          _text += ':';
          Write(content);
        }
        _text += '}';
        return;
      }
      case Value::Kind::Array: {
        _text += '[';
        for (bool isFirst = true; const Value& element : value.AsArray()) {
          if (!std::exchange(isFirst, false)) _text += ',';
          Write(element);
        }
        _text += ']';
        return;
      }
    }
  }

  // A text that was written earlier, as it stands.
  void Append(std::string_view text) { _text += text; }
  void WriteKey(std::string_view key) {
    WriteText(key);
    _text += ':';
  }

  // Leaves the writer empty, so that ToTextAround can go on with the next part.
  std::string Take() { return std::exchange(_text, {}); }

 private:
  void WriteInteger(int64_t number) {
    // The longest number, -9223372036854775808, takes 20 characters.
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    _text.append(digits, end);
  }

  // Plain printable ASCII needs no escape; anything else, the library escapes and mends.
  void WriteText(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned, they fail the second.
    const auto isPlain = [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; };
    if (!std::ranges::all_of(text, isPlain)) {
      // The default error handler would throw on a byte that is not UTF-8.
      _text += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
    }
    _text += '"';
    _text += text;
    _text += '"';
  }

  std::string _text;
};

}  // namespace

std::string JsonService::ToText(const Value& value) {
  Writer writer;
  writer.Write(value);
  return writer.Take();
}

// For {"a":1,"b":[],"c":2} and the name b, the parts are {"a":1,"b": and ,"c":2} and the text of
// b's list belongs between them.
std::vector<std::string> JsonService::ToTextAround(const Value& map, std::span<const std::string_view> names) {
  if (map.GetKind() != Value::Kind::Map) throw std::logic_error("Only a map's members can be written apart");
  std::vector<std::string> parts;
  Writer writer;
  writer.Append("{");
  for (bool isFirst = true; const auto& [key, content] : map.AsMap()) {
    if (!std::exchange(isFirst, false)) writer.Append(",");
    writer.WriteKey(key);
    // The number of parts taken is also the index of the next name awaited. The size test comes
    // first, since after the last name there is nothing left to compare with.
    if (parts.size() == names.size() || key != names[parts.size()]) {
      writer.Write(content);
      continue;
    }
    // Anything else in its place would be lost.
    if (content.GetKind() != Value::Kind::Array || !content.AsArray().empty()) {
      throw std::logic_error(fmt::format("The member \"{}\" is not an empty list", key));
    }
    parts.push_back(writer.Take());
  }
  writer.Append("}");
  // A name that stands in the map before its predecessor was passed over above, so wrong order
  // ends here as well.
  if (parts.size() != names.size()) throw std::logic_error("A member to be written apart is not in the map");
  parts.push_back(writer.Take());
  return parts;
}

Value JsonService::Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    // Runs while the library parses, so deep nesting is stopped before FromJson recurses over it.
    if (depth > MaxDepth) throw ValueError("JSON is nested too deeply");
    return true;
  };
  try {
    return FromJson(Json::parse(text, limitDepth));
  } catch (const Json::exception& error) {
    const std::optional<std::string> repaired = RepairUtf8(text);
    // With no bad byte to mend, a second attempt would fail in the same way.
    if (!repaired) throw ValueError(error.what());
    try {
      Value value = FromJson(Json::parse(*repaired, limitDepth));
      Hearth::Engine::Log::Warning("A JSON text held bytes that are not UTF-8; they now read as U+FFFD");
      return value;
    } catch (const Json::exception&) {
      // Reports the first error, because its position counts in the caller's text; in the repaired
      // one each bad byte has grown to three.
      throw ValueError(error.what());
    }
  }
}

std::optional<std::string> JsonService::RepairUtf8(std::string_view text) {
  constexpr std::string_view Replacement = "\xEF\xBF\xBD";
  std::string repaired;
  bool isRepaired = false;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The length of the character that this byte begins, and the range of its second byte, which rules out overlong
    // forms, surrogates and code points past U+10FFFF.
    size_t length = 0;
    // The full range of a continuation byte, which four of the lead bytes below narrow at one end.
    unsigned char low = 0x80, high = 0xBF;
    if (byte < 0x80) {
      length = 1;
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3;
      if (byte == 0xE0) low = 0xA0;
      if (byte == 0xED) high = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
      if (byte == 0xF0) low = 0x90;
      if (byte == 0xF4) high = 0x8F;
    }
    // The length is still 0 for bytes that cannot begin a character, 0x80 to 0xC1 and 0xF5 up. A
    // character cut short by the end of the text fails here too.
    bool isValid = length > 0 && i + length <= text.size();
    for (size_t k = 1; isValid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      isValid = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
    }
    if (isValid) {
      repaired.append(text.substr(i, length));
      i += length;
    } else {
      repaired.append(Replacement);
      isRepaired = true;
      // Moves on by one byte only, so that the next is judged afresh: C3 41 becomes U+FFFD and
      // then "A".
      ++i;
    }
  }
  if (!isRepaired) return std::nullopt;
  return repaired;
}

}  // namespace Com::Orvan::Vode::Adapter::JsonConverter
