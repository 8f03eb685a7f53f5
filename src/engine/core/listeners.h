// A list of callbacks that something calls when an event of its own happens.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Hearth::Engine {

// A callback's result is dropped, so a member coroutine can be a listener.
template <class... Args>
class Listeners {
 public:
  // For a callback that outlives the list.
  void Add(std::function<void(Args...)> callback) { _entries.push_back({nullptr, std::move(callback)}); }

  // Never called once `owner` is destroyed.
  void Add(const Object& owner, std::function<void(Args...)> callback) {
    std::erase_if(_entries, [](const Entry& entry) { return entry.IsOrphan(); });
    _entries.push_back({owner.GetLife(), std::move(callback)});
  }

  // The method takes the event's arguments or none.
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(Owner& owner, Method method) {
    Add(owner, [&owner, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
        (owner.*method)(args...);
      } else {
        (owner.*method)();
      }
    });
  }

  void Remove(const Object& owner) {
    std::erase_if(_entries, [life = owner.GetLife()](const Entry& entry) { return entry.Owner == life; });
  }
  void Clear() { _entries.clear(); }
  bool IsEmpty() const { return _entries.empty(); }

  // Callbacks may add, remove, or destroy the list itself: those present at the start are the ones called.
  void Invoke(Args... args) const {
    for (const Entry& entry : std::vector(_entries)) {
      if (!entry.IsOrphan()) entry.Callback(args...);
    }
  }

 private:
  struct Entry {
    std::shared_ptr<const Life> Owner;
    std::function<void(Args...)> Callback;

    bool IsOrphan() const { return Owner && Owner->IsDestroyed; }
  };

  std::vector<Entry> _entries;
};

}  // namespace Hearth::Engine
