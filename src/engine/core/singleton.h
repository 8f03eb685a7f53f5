// The registry of process-wide instances: the only mutable static state in the program. Tearing it down and using it
// again restarts the game within one process.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Hearth::Engine {

// A registered type may have either of two members:
//   void OnTeardown()                         runs at Reset while every other instance still exists
//   static constexpr bool OutlivesReset       for what belongs to the process rather than to one run of the game
class Singleton {
 public:
  // The instance of T, created on first use. An interface must have been provided.
  template <class T>
  static T& Of() {
    if (!_instance<T>) {
      if constexpr (std::is_default_constructible_v<T>) {
        Provide<T>(std::make_unique<T>());
      } else {
        ThrowNotProvided(typeid(T));
      }
    }
    return *_instance<T>;
  }

  // The instance of T if there is one; never creates it.
  template <class T>
  static T* Find() {
    return _instance<T>;
  }

  // Makes `instance` the answer to Of<T> and owns it until Reset.
  template <class T, class Implementation>
  static Implementation& Provide(std::unique_ptr<Implementation> instance) {
    Implementation* owned = instance.release();
    _instance<T> = owned;
    Entry entry{.Destroy = [owned] {
      Withdraw<T>(*owned);
      delete owned;
    }};
    if constexpr (requires { owned->OnTeardown(); }) entry.Teardown = [owned] { owned->OnTeardown(); };
    if constexpr (!requires { T::OutlivesReset; }) Add(std::move(entry));
    return *owned;
  }

  // Makes `instance` the answer to Of<T> without owning it. Its owner withdraws it before freeing it.
  template <class T>
  static void Lend(std::type_identity_t<T>& instance) {
    _instance<T> = &instance;
    Add({.Destroy = [] { _instance<T> = nullptr; }});
  }

  template <class T>
  static void Withdraw(const std::type_identity_t<T>& instance) {
    if (_instance<T> == &instance) _instance<T> = nullptr;
  }

  // Destroys every instance, the newest first.
  static void Reset();

 private:
  struct Entry {
    std::function<void()> Destroy;
    std::function<void()> Teardown;
  };

  static std::vector<Entry>& Entries();
  static void Add(Entry entry);
  [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

  template <class T>
  static inline T* _instance = nullptr;
};

}  // namespace Hearth::Engine
