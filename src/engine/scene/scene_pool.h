// Keeps idle instances of one template, so that cells, icons and effects are reused instead of made again.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_set>

#include "engine/scene/node.h"

namespace Hearth::Engine {

class ScenePool {
 public:
  // Instances are made under `parent`, and wait there while idle.
  ScenePool(std::string address, Node& parent) : _address(std::move(address)), _parent(parent) {}

  // The instance that has been idle longest, still inactive; or a new one, as its template makes it.
  Node& Rent();
  // Rents, moves under `parent` at scale one and activates.
  Node& Rent(Node& parent);
  template <class T>
  T& Rent(Node& parent) {
    return *Ref<T>(Rent(parent).Get<T>());
  }

  // Ignores a missing or destroyed instance, and never queues one twice.
  void Return(const Ref<Node>& instance);
  template <class T>
  void Return(const Ref<T>& instance) {
    if (instance) Return(instance->GetNode());
  }

  // Destroys the idle instances beyond `keep`, oldest first, or hands them to `onReleased` instead.
  void ReleaseInstances(int keep = 0, const std::function<void(Node&)>& onReleased = {});
  int IdleCount() const { return static_cast<int>(_idle.size()); }

 private:
  struct Idle {
    Ref<Node> Instance;
    std::shared_ptr<const Life> Key;
  };

  Node* TakeOldest();

  std::string _address;
  Ref<Node> _parent;
  std::deque<Idle> _idle;
  std::unordered_set<std::shared_ptr<const Life>> _idleLives;
};

}  // namespace Hearth::Engine
