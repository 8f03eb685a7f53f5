#include "foundation/json/json_service.h"

#include <nlohmann/json.hpp>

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
    throw ValueError(error.what());
  }
}

}  // namespace Com::Orvan::Vode::Adapter::JsonConverter
