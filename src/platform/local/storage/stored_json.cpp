/*
 * Saving copies the value, tags the copy from the top down and prints it; loading parses the text
 * and undoes the tags in place. The two walks mirror each other, so a change to one needs its
 * counterpart in the other.
 */
#include "platform/local/storage/stored_json.h"

#include <cmath>
#include <cstdlib>

#include "foundation/json/json_service.h"

namespace Hearth::Platform {
namespace {

using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;

constexpr auto TimeTag = "$time";
constexpr auto DoubleTag = "$double";

void AddTags(Value& value) {
  const Value::Kind kind = value.GetKind();
  if (kind == Value::Kind::Timestamp) {
    value = Value::Map{{TimeTag, value.AsTimestamp().time_since_epoch().count()}};
  } else if (kind == Value::Kind::Double && !std::isfinite(value.AsDouble())) {
    // The text is "inf", "-inf" or "nan", with a sign where there is one, which strtod reads back.
    value = Value::Map{{DoubleTag, std::to_string(value.AsDouble())}};
  } else if (kind == Value::Kind::Array) {
    for (Value& element : value.AsArray()) AddTags(element);
  } else if (kind == Value::Kind::Map) {
    for (auto& [key, content] : value.AsMap()) {
      // Keeps a caller's key apart from the tags: "$time" is stored as "$$time", which ResolveTags
      // does not take for a tag and shortens again.
      if (key.starts_with('$')) key.insert(0, "$");
      AddTags(content);
    }
  }
}

void ResolveTags(Value& value) {
  if (value.GetKind() == Value::Kind::Array) {
    for (Value& element : value.AsArray()) ResolveTags(element);
  }
  if (value.GetKind() != Value::Kind::Map) return;

  // Looked up before any key loses its "$", or a stored "$$time" would turn into a tag.
  if (const Value* time = value.Find(TimeTag)) {
    value = Engine::DateTime(Engine::TimeSpan(time->AsInteger()));
  } else if (const Value* number = value.Find(DoubleTag)) {
    value = std::strtod(number->AsText().c_str(), nullptr);
  } else {
    for (auto& [key, content] : value.AsMap()) {
      if (key.starts_with('$')) key.erase(0, 1);
      ResolveTags(content);
    }
  }
}

}  // namespace

std::string ToStoredJson(const Value& value) {
  Value tagged = value;
  AddTags(tagged);
  return JsonService::ToText(tagged);
}

Value FromStoredJson(std::string_view text) {
  try {
    Value value = JsonService::Parse(text);
    ResolveTags(value);
    return value;
  } catch (const ValueError& failure) {
    throw DamagedDocument(std::string("A stored document is damaged: ") + failure.what());
  }
}

}  // namespace Hearth::Platform
