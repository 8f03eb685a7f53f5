// The attributes of one template element, after styles, includes and parameters. All of the node's components read
// from the same set, and an attribute that none of them reads is an error:
//
//   void Spinner::Read(const Attributes& read) { read(_speed, "speed"); }
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color.h"

namespace Hearth::Engine {

struct Sprite;

// Each read leaves its target alone and returns false when the attribute is absent. A malformed value is a
// ContentError.
class Attributes {
 public:
  bool operator()(std::string& target, std::string_view name) const;
  bool operator()(bool& target, std::string_view name) const;
  bool operator()(int& target, std::string_view name) const;
  bool operator()(float& target, std::string_view name) const;
  // "x y", or one number for both.
  bool operator()(Vec2& target, std::string_view name) const;
  bool operator()(Color& target, std::string_view name) const;
  // An address; the empty one gives null.
  bool operator()(const Sprite*& target, std::string_view name) const;
  // Separated by spaces.
  bool operator()(std::vector<float>& target, std::string_view name) const;
  bool operator()(std::vector<std::string>& target, std::string_view name) const;

  // One of several words: read(_align, "align", {{"left", Align::Left}, {"right", Align::Right}}).
  template <class T>
  bool operator()(T& target, std::string_view name,
                  std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) const {
    const std::string* text = Find(name);
    if (!text) return false;
    for (const auto& [word, value] : choices) {
      if (word != *text) continue;
      target = value;
      return true;
    }
    Refuse(name, "is not one of its choices");
  }

  template <class T>
  T Get(std::string_view name, T fallback = {}) const {
    (*this)(fallback, name);
    return fallback;
  }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // The raw text, or null.
  const std::string* Find(std::string_view name) const;
  [[noreturn]] void Refuse(std::string_view name, std::string_view reason) const;

  void Set(std::string_view name, std::string value);
  // Removes the attribute and gives its text.
  std::optional<std::string> Take(std::string_view name);
  void Merge(const Attributes& overrides);
  // The name of an attribute that nothing has read, or null.
  const std::string* FindUnread() const;

 private:
  struct Entry {
    std::string Name;
    std::string Value;
    mutable bool IsRead = false;
  };

  std::vector<Entry> _entries;
};

}  // namespace Hearth::Engine
