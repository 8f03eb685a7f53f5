/*
 * Implements a tree node whose variant index doubles as its Kind, so the Kind enum, the variant's
 * alternatives and the name table must keep one order. Reads by type go through As, which throws
 * on a mismatch. Map lookups build on AsMap, so looking up a key in a value that is no map throws
 * too, and At and Set build on Find.
 */
#include "platform/documents/value.h"

namespace Hearth::Platform {
namespace {

const char* Describe(Value::Kind kind) {
  constexpr std::array names{"null", "an integer", "a number", "a flag", "a text", "a timestamp", "a map", "an array"};
  return names[static_cast<size_t>(kind)];
}

}  // namespace

// These are defined here because Entry, which a map's vector holds, is still incomplete inside the
// class.
Value::Value() = default;
Value::Value(int64_t integer) : _data(integer) {}
Value::Value(double number) : _data(number) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(Engine::DateTime timestamp) : _data(timestamp) {}
Value::Value(Map map) : _data(std::move(map)) {}
Value::Value(Array array) : _data(std::move(array)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// The type selects the content; the kind is used only for the message.
template <class T>
const T& Value::As(Kind kind) const {
  if (const T* content = std::get_if<T>(&_data)) return *content;
  throw ValueError(fmt::format("expected {}, found {}", Describe(kind), Describe(GetKind())));
}

int64_t Value::AsInteger() const { return As<int64_t>(Kind::Integer); }

double Value::AsDouble() const {
  // The reverse does not hold: Value(3) reads as 3.0, but AsInteger on 3.0 throws.
  return GetKind() == Kind::Integer ? static_cast<double>(AsInteger()) : As<double>(Kind::Double);
}

bool Value::AsFlag() const { return As<bool>(Kind::Flag); }
const std::string& Value::AsText() const { return As<std::string>(Kind::Text); }
Engine::DateTime Value::AsTimestamp() const { return As<Engine::DateTime>(Kind::Timestamp); }
const Value::Map& Value::AsMap() const { return As<Map>(Kind::Map); }
Value::Map& Value::AsMap() { return const_cast<Map&>(As<Map>(Kind::Map)); }
const Value::Array& Value::AsArray() const { return As<Array>(Kind::Array); }
Value::Array& Value::AsArray() { return const_cast<Array&>(As<Array>(Kind::Array)); }

const Value* Value::Find(std::string_view key) const {
  for (const Entry& entry : AsMap()) {
    if (entry.Key == key) return &entry.Content;
  }
  return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::At(std::string_view key) const {
  if (const Value* value = Find(key)) return *value;
  throw ValueError(fmt::format("\"{}\" is missing", key));
}

// The returned reference lasts until a later entry makes the vector grow.
Value& Value::Set(std::string_view key, Value value) {
  if (IsNull()) _data = Map{};
  if (Value* present = Find(key)) return *present = std::move(value);
  AsMap().push_back({std::string(key), std::move(value)});
  return AsMap().back().Content;
}

// Kinds must match, so 1 and 1.0 differ, and maps compare in entry order.
bool Value::operator==(const Value& other) const { return _data == other._data; }

}  // namespace Hearth::Platform
