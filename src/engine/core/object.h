// The base of everything that lives in a scene, and the weak reference through which everyone but its owner holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Hearth::Engine {

// Thrown by using a Ref that is empty or whose object has been destroyed.
class MissingReference : public std::logic_error {
 public:
  MissingReference() : std::logic_error("Use of a destroyed or missing scene object") {}
};

// What can still be asked about an object after its memory is gone.
struct Life {
  bool IsDestroyed = false;
  uint32_t Generation = 0;
};

// Made with std::make_shared, so that its running member coroutines can keep its memory alive.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { MarkDestroyed(); }

  bool IsDestroyed() const { return _life->IsDestroyed; }
  // Changes each time a pool or a recycling list reuses the object.
  uint32_t Generation() const { return _life->Generation; }
  std::shared_ptr<const Life> GetLife() const { return _life; }

 protected:
  void MarkDestroyed() { _life->IsDestroyed = true; }
  void NextGeneration() { ++_life->Generation; }

 private:
  std::shared_ptr<Life> _life = std::make_shared<Life>();
};

// False once its object is destroyed. T may be incomplete wherever the reference is only held or copied.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _life(object ? object->GetLife() : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return _life && !_life->IsDestroyed ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = Get();
    if (!object) throw MissingReference();
    return object;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* _object = nullptr;
  std::shared_ptr<const Life> _life;
};

}  // namespace Hearth::Engine
