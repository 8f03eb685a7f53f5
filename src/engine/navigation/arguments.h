// The ordered values that an opener hands to a modal: `{ShopTabCategory::GEM, itemId}`.
#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Hearth::Engine {

// Integers and enumerations stand for each other, as do all kinds of text. Any other value is read as its own type.
class Arguments {
  template <class T>
  static constexpr bool IsNumber = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;
  template <class T>
  using Stored = std::conditional_t<IsNumber<T>, int64_t,
                                    std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>>;

 public:
  struct Argument {
    template <class T>
    Argument(T value) : Value(static_cast<Stored<T>>(std::move(value))) {}

    std::any Value;
  };

  Arguments() = default;
  Arguments(std::initializer_list<Argument> values) : _values(values) {}

  void Add(Argument value) { _values.push_back(std::move(value)); }

  size_t Size() const { return _values.size(); }
  bool IsEmpty() const { return _values.empty(); }

  // Nothing when the list is shorter or the value is of another type.
  template <class T>
  std::optional<T> Find(size_t index) const {
    const auto* value = index < Size() ? std::any_cast<Stored<T>>(&_values[index].Value) : nullptr;
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
  }

  // Throws when the value is missing or of another type.
  template <class T>
  T Get(size_t index) const {
    auto value = Find<T>(index);
    if (!value) ThrowMismatch(index, typeid(T));
    return std::move(*value);
  }

  // `fallback` when the list is shorter; throws when the value is of another type.
  template <class T>
  T Get(size_t index, T fallback) const {
    return index < Size() ? Get<T>(index) : std::move(fallback);
  }

 private:
  [[noreturn]] void ThrowMismatch(size_t index, const std::type_info& wanted) const;

  std::vector<Argument> _values;
};

}  // namespace Hearth::Engine
