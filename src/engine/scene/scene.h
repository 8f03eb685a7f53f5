// The tree of nodes and the frame that runs it. An island or a screen is a subtree, added under the root and
// destroyed when it is left.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/scene/node.h"

namespace Hearth::Engine {

class Scene {
 public:
  Scene();
  ~Scene();

  static Node& Root();

  // The first active and enabled T in tree order, or null.
  template <class T>
  static T* Find() {
    for (T* component : Root().GetAllInChildren<T>()) {
      if (component->IsActiveAndEnabled()) return component;
    }
    return nullptr;
  }

  // One frame: tasks, input, delayed calls, OnStart, Update, Animating, LateUpdate, LayingOut, then freeing.
  static void Step();
  // Steps for that much frame time.
  static void Run(double seconds);

  // Between Update and LateUpdate.
  static Listeners<>& Animating();
  // After LateUpdate: the last word before the frame is drawn.
  static Listeners<>& LayingOut();

  void OnTeardown();

 private:
  friend class Component;
  friend class Node;

  struct DelayedCall {
    int64_t DueFrame;
    Ref<Component> Owner;
    uint32_t Epoch;
    std::function<void()> Action;
  };

  void RunDelayedCalls();
  void UpdateComponents();
  void LateUpdateComponents();
  void FreeDestroyed();

  std::shared_ptr<Node> _root;
  std::vector<std::shared_ptr<Component>> _scheduled;
  std::vector<DelayedCall> _delayedCalls;
  std::vector<std::shared_ptr<Object>> _destroyed;
  Listeners<> _animating;
  Listeners<> _layingOut;
};

}  // namespace Hearth::Engine
