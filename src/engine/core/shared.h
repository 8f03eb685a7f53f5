// Shared ownership of a record with identity. Using an empty one throws, where a bare shared_ptr would crash.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Hearth::Engine {

// Wraps a shared_ptr so that each dereference is checked first and throws this exception when
// there is no record. Copies share one record, which lives until its last owner lets go.
class NullReference : public std::logic_error {
 public:
  NullReference() : std::logic_error("Use of a missing record") {}
};

template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(std::shared_ptr<T> record) : _record(std::move(record)) {}
  // Lets a handle to a derived record pass as one to its base, sharing the same ownership count.
  template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
  Shared(const Shared<Derived>& other) : _record(other.Pointer()) {}

  // Gives null for an empty handle instead of throwing.
  T* Get() const { return _record.get(); }
  const std::shared_ptr<T>& Pointer() const { return _record; }
  explicit operator bool() const { return _record != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_record) throw NullReference();
    return _record.get();
  }

  // Compares addresses, not contents: two equal records made separately differ.
  bool operator==(const Shared& other) const = default;

 private:
  std::shared_ptr<T> _record;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace Hearth::Engine
