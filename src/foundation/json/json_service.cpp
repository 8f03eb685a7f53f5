#include "foundation/json/json_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Com::Orvan::Vode::Adapter::JsonConverter {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any record, and far short of the stack.
constexpr int MaxDepth = 64;

Json ToJson(const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Null: return nullptr;
    case Value::Kind::Integer: return value.AsInteger();
    case Value::Kind::Double: return value.AsDouble();
    case Value::Kind::Flag: return value.AsFlag();
    case Value::Kind::Text: return value.AsText();
    case Value::Kind::Timestamp: return Hearth::Engine::ToIso8601(value.AsTimestamp());
    case Value::Kind::Map: {
      Json object = Json::object();
      // Growing would copy every member, since their keys are constant, and an island holds thousands.
      object.get_ref<Json::object_t&>().reserve(value.AsMap().size());
      for (const auto& [key, content] : value.AsMap()) object[key] = ToJson(content);
      return object;
    }
    case Value::Kind::Array: {
      Json::array_t array;
      array.reserve(value.AsArray().size());
      for (const Value& element : value.AsArray()) array.push_back(ToJson(element));
      return array;
    }
  }
  return nullptr;
}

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
  if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) return json.get<double>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  return nullptr;
}

}  // namespace

std::string JsonService::ToText(const Value& value) {
  return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value JsonService::Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > MaxDepth) throw ValueError("JSON is nested too deeply");
    return true;
  };
  try {
    return FromJson(Json::parse(text, limitDepth));
  } catch (const Json::exception& error) {
    const std::optional<std::string> repaired = RepairUtf8(text);
    if (!repaired) throw ValueError(error.what());
    try {
      Value value = FromJson(Json::parse(*repaired, limitDepth));
      Hearth::Engine::Log::Warning("A JSON text held bytes that are not UTF-8; they now read as U+FFFD");
      return value;
    } catch (const Json::exception&) {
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
      ++i;
    }
  }
  if (!isRepaired) return std::nullopt;
  return repaired;
}

}  // namespace Com::Orvan::Vode::Adapter::JsonConverter
