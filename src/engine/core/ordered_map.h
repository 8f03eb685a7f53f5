// A hash map that enumerates in insertion order, for every map whose order can be seen.
#pragma once

#include <tsl/ordered_map.h>

#include <utility>
#include <vector>

namespace Hearth::Engine {

// Iterators give read-only values; change one through Find, Replace or operator[].
template <class Key, class Value>
class OrderedMap : public tsl::ordered_map<Key, Value> {
 public:
  using tsl::ordered_map<Key, Value>::ordered_map;

  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    const auto entry = this->find(key);
    return entry == this->end() ? nullptr : &entry->second;
  }

  Value GetOrDefault(const Key& key, Value defaultValue = {}) const {
    const Value* value = Find(key);
    return value ? *value : std::move(defaultValue);
  }

  // A key that is already present keeps its place.
  void Replace(const Key& key, Value value) { this->insert_or_assign(key, std::move(value)); }

  // Copies, which stay safe to walk across a publish or a wait.
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(this->size());
    for (const auto& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(this->size());
    for (const auto& entry : *this) values.push_back(entry.second);
    return values;
  }
};

}  // namespace Hearth::Engine
