// How a record is saved. It lists its fields once, and both its cloud form and its device form come from the list:
//
//   void PlayerBuildingInStorage::Describe(Fields& field) {
//     field(Type, "type", "0");
//     field(Number, "number", "1");
//   }
//
// A field may be a number, flag, enumeration, text, DateTime, Cell, Value or record, or a vector, OrderedMap, optional
// or Shared of those. A type with a shape of its own has `Value Write(Form) const` and `void Read(const Value&, Form)`
// in place of Describe.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/cell.h"
#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"
#include "platform/documents/value.h"

namespace Com::Orvan::Vode {

using Hearth::Platform::Value;
using Hearth::Platform::ValueError;

enum class Form { Cloud, Device };

// Reading leaves a field that is absent as the constructor made it, with one exception. In a record nested inside a
// cloud document an absent number, flag, text, list or map reads as zero or empty, and a time that is absent or
// earlier than 2020 (a damaged one) reads as the device's current time. A Required field that is absent fails either.
class Fields {
 public:
  // The name of a field in the form that does not hold it.
  static constexpr std::string_view None{};

  template <class T>
  static Value Write(const T& value, Form form) {
    return Fields(form).Encode(value);
  }
  // These throw ValueError, naming the field, when `source` has the wrong shape.
  template <class T>
  static void Read(const Value& source, T& value, Form form) {
    Fields(form).Decode(source, value);
  }
  template <class T>
  static T Read(const Value& source, Form form) {
    T value{};
    Read(source, value, form);
    return value;
  }

  template <class T>
  void operator()(T& member, std::string_view cloudName, std::string_view deviceKey) {
    const bool isPresent = Visit(member, NameOf(cloudName, deviceKey));
    if (IsReading() && _form == Form::Cloud && _depth > 1 && !cloudName.empty()) Normalise(member, isPresent);
  }
  // A field with one name in both forms.
  template <class T>
  void operator()(T& member, std::string_view name) {
    (*this)(member, name, name);
  }
  // A field that every stored form of the record has held. A document without it is not of this record's shape, so
  // reading fails rather than taking the default, which a save would then write over what the document really holds.
  template <class T>
  void Required(T& member, std::string_view cloudName, std::string_view deviceKey) {
    const std::string_view name = NameOf(cloudName, deviceKey);
    if (IsReading() && !name.empty() && !_source->Find(name)) ThrowMissing(name);
    (*this)(member, cloudName, deviceKey);
  }
  template <class T>
  void Required(T& member, std::string_view name) {
    Required(member, name, name);
  }
  // As Keyed, and required as above.
  template <class Key, class T, class KeyOf>
  void RequiredKeyed(Hearth::Engine::OrderedMap<Key, T>& map, std::string_view cloudName, std::string_view deviceKey,
                     KeyOf keyOf) {
    const std::string_view name = NameOf(cloudName, deviceKey);
    if (IsReading() && !name.empty() && !_source->Find(name)) ThrowMissing(name);
    Keyed(map, cloudName, deviceKey, keyOf);
  }

  // A field of a nested record to which the exception above does not apply.
  template <class T>
  void AsStored(T& member, std::string_view cloudName, std::string_view deviceKey) {
    Visit(member, NameOf(cloudName, deviceKey));
  }

  // A map whose values know their own keys: a map in the cloud form and a list on the device. Reading takes each key
  // from `keyOf(value)`, and fails on a repeated one.
  template <class Key, class T, class KeyOf>
  void Keyed(Hearth::Engine::OrderedMap<Key, T>& map, std::string_view cloudName, std::string_view deviceKey,
             KeyOf keyOf) {
    const std::string_view name = NameOf(cloudName, deviceKey);
    if (name.empty()) return;
    if (!IsReading()) return Put(name, _form == Form::Cloud ? Encode(map) : Encode(map.Values()));

    map.clear();
    ReadField(name, [&](const Value& stored) {
      for (const Value* element : ElementsOf(stored)) {
        T value = DecodeElement<T>(*element);
        const Key key = keyOf(value);
        if (!map.emplace(key, std::move(value)).second) ThrowRepeatedKey(fmt::format("{}", key));
      }
    });
  }

  // A map of records by their `Id`, a map in both forms. Reading trusts each record's own id over its key.
  template <class T>
  void ById(Hearth::Engine::OrderedMap<int, T>& map, std::string_view cloudName, std::string_view deviceKey) {
    (*this)(map, cloudName, deviceKey);
    if (!IsReading()) return;
    for (const auto& [key, record] : std::exchange(map, {})) {
      if constexpr (requires { record.Id; }) {
        map.Replace(record.Id, record);
      } else {
        map.Replace(record->Id, record);
      }
    }
  }

  bool IsReading() const { return _source != nullptr; }
  Form GetForm() const { return _form; }

 private:
  template <class T>
  static constexpr bool IsMap = requires { typename T::mapped_type; };
  template <class T>
  static constexpr bool IsList = requires(T list) { list.emplace_back(); };

  explicit Fields(Form form, int depth = 0) : _form(form), _depth(depth) {}

  std::string_view NameOf(std::string_view cloudName, std::string_view deviceKey) const {
    return _form == Form::Cloud ? cloudName : deviceKey;
  }

  // Returns whether a stored value was read.
  template <class T>
  bool Visit(T& member, std::string_view name) {
    if (name.empty()) return false;
    if (IsReading()) return ReadField(name, [&](const Value& stored) { Decode(stored, member); });
    Put(name, Encode(member));
    return false;
  }

  template <class T>
  static void Normalise(T& member, bool isPresent) {
    if constexpr (std::is_same_v<T, Hearth::Engine::DateTime>) {
      member = SoundTime(isPresent ? member : Hearth::Engine::ZeroDateTime);
    } else if constexpr (std::is_scalar_v<T> || requires { member.clear(); }) {
      if (!isPresent) member = T{};
    }
  }

  template <class T>
  Value Encode(const T& value) const {
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
      return static_cast<int64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
      return Widen(value);
    } else if constexpr (std::is_same_v<T, Hearth::Engine::Cell>) {
      return Value::Array{value.x, value.y};
    } else if constexpr (IsMap<T>) {
      Value::Map map;
      map.reserve(value.size());
      for (const auto& [key, element] : value) map.push_back({fmt::format("{}", Underlying(key)), Encode(element)});
      return map;
    } else if constexpr (IsList<T>) {
      Value::Array array;
      array.reserve(value.size());
      for (const auto& element : value) array.push_back(Encode<typename T::value_type>(element));
      return array;
    } else if constexpr (std::is_convertible_v<T, Value>) {
      return value;
    } else if constexpr (requires { *value; }) {
      return value ? Encode(*value) : Value();
    } else if constexpr (requires { value.Write(_form); }) {
      return value.Write(_form);
    } else {
      // Describe serves both directions, and changes nothing in this one.
      Fields writer(_form, _depth + 1);
      const_cast<T&>(value).Describe(writer);
      return std::move(writer._written);
    }
  }

  template <class T>
  void Decode(const Value& stored, T& value) const {
    if constexpr (requires { DecodePlain(stored, value); }) {
      DecodePlain(stored, value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      value = FittedInteger<T>(stored.AsInteger());
    } else if constexpr (IsMap<T>) {
      value.clear();
      if (stored.IsNull()) return;
      for (const auto& [key, element] : stored.AsMap()) {
        value.insert_or_assign(ParseKey<typename T::key_type>(key), DecodeElement<typename T::mapped_type>(element));
      }
    } else if constexpr (IsList<T>) {
      value.clear();
      if (stored.IsNull()) return;
      for (const Value& element : stored.AsArray()) value.push_back(DecodeElement<typename T::value_type>(element));
    } else if constexpr (requires { *value; }) {
      value = {};
      if (!stored.IsNull()) Decode(stored, Create(value));
    } else if constexpr (requires { value.Read(stored, _form); }) {
      value.Read(stored, _form);
    } else if (!stored.IsNull() || _depth == 0) {
      Fields reader(_form, _depth + 1);
      reader.BeginReading(stored);
      value.Describe(reader);
    }
  }

  // What Encode widened comes back whole, a field of 64 bits as it was written. A number that a narrower field cannot
  // hold, as one written by hand, is refused rather than read as another that the save never held.
  template <class T>
  static T FittedInteger(std::int64_t number) {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    if constexpr (sizeof(Number) < sizeof(std::int64_t)) {
      if (!std::in_range<Number>(number)) throw ValueError("a number out of range");
    }
    return static_cast<T>(number);
  }

  void DecodePlain(const Value& stored, bool& value) const;
  void DecodePlain(const Value& stored, float& value) const;
  void DecodePlain(const Value& stored, double& value) const;
  void DecodePlain(const Value& stored, std::string& value) const;
  void DecodePlain(const Value& stored, Hearth::Engine::DateTime& value) const;
  void DecodePlain(const Value& stored, Hearth::Engine::Cell& value) const;
  void DecodePlain(const Value& stored, Value& value) const;

  template <class T>
  static T& Create(std::optional<T>& optional) {
    return optional.emplace();
  }
  template <class T>
  static T& Create(Hearth::Engine::Shared<T>& shared) {
    return *(shared = Hearth::Engine::MakeShared<T>());
  }

  template <class T>
  T DecodeElement(const Value& stored) const {
    T element{};
    if constexpr (requires { element.Pointer(); }) {
      if (stored.IsNull()) throw ValueError("a collection of records holds null");
    }
    Decode(stored, element);
    return element;
  }

  template <class Key>
  static decltype(auto) Underlying(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
      return static_cast<int64_t>(key);
    } else {
      return key;
    }
  }
  template <class Key>
  static Key ParseKey(const std::string& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return text;
    } else if constexpr (std::is_same_v<Key, Hearth::Engine::Cell>) {
      return ParseCellKey(text);
    } else {
      return static_cast<Key>(ParseIntegerKey(text));
    }
  }

  void Put(std::string_view name, Value value);
  void BeginReading(const Value& record);
  bool ReadField(std::string_view name, const std::function<void(const Value&)>& read) const;
  std::vector<const Value*> ElementsOf(const Value& stored) const;
  static double Widen(float value);
  static Hearth::Engine::DateTime SoundTime(Hearth::Engine::DateTime stored);
  static int64_t ParseIntegerKey(std::string_view text);
  static Hearth::Engine::Cell ParseCellKey(std::string_view text);
  [[noreturn]] static void ThrowRepeatedKey(const std::string& key);
  [[noreturn]] static void ThrowMissing(std::string_view name);

  Form _form;
  // 1 for the outermost record.
  int _depth;
  const Value* _source = nullptr;
  Value::Map _written;
};

}  // namespace Com::Orvan::Vode
