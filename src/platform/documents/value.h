// A value in a stored document or a JSON text: the tree that records are written to and read from.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/time/date_time.h"

namespace Hearth::Platform {

// Thrown when a value is not of the type or shape that its reader expects.
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value {
 public:
  enum class Kind { Null, Integer, Double, Flag, Text, Timestamp, Map, Array };
  struct Entry;
  // In insertion order; keys are unique.
  using Map = std::vector<Entry>;
  using Array = std::vector<Value>;

  Value();
  Value(std::nullptr_t) : Value() {}
  Value(int integer) : Value(int64_t{integer}) {}
  Value(int64_t integer);
  Value(double number);
  template <std::same_as<bool> Flag>
  Value(Flag flag) : Value() {
    _data = flag;
  }
  Value(const char* text) : Value(std::string(text)) {}
  Value(std::string text);
  Value(Engine::DateTime timestamp);
  Value(Map map);
  Value(Array array);

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind GetKind() const { return static_cast<Kind>(_data.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }

  // Each throws ValueError for a value of another kind, except that an integer also reads as a double.
  int64_t AsInteger() const;
  double AsDouble() const;
  bool AsFlag() const;
  const std::string& AsText() const;
  Engine::DateTime AsTimestamp() const;
  const Map& AsMap() const;
  Map& AsMap();
  const Array& AsArray() const;
  Array& AsArray();

  // The entry of a map, or null when it has none.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  // The entry of a map; throws ValueError when it has none.
  const Value& At(std::string_view key) const;
  // Sets the entry of a map, in its place if it exists. A null value becomes a map first.
  Value& Set(std::string_view key, Value value);

  bool operator==(const Value& other) const;

 private:
  template <class T>
  const T& As(Kind kind) const;

  std::variant<std::monostate, int64_t, double, bool, std::string, Engine::DateTime, Map, Array> _data;
};

struct Value::Entry {
  std::string Key;
  Value Content;

  bool operator==(const Entry&) const = default;
};

}  // namespace Hearth::Platform
