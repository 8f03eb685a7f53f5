// The one instance of a component that lives in the scene, such as a manager.
#pragma once

#include "engine/core/singleton.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace Hearth::Engine {

class SingleBehaviour {
 public:
  // The T in the scene, or a new one on a node of its own under the root. After it is destroyed the next call looks
  // again.
  template <class T>
  static T& Of() {
    if (T* found = Find<T>()) return *found;
    return Remember(Scene::Root().AddChild().Add<T>());
  }

  // Never creates one. While there is none, each call searches the whole scene.
  template <class T>
  static T* Find() {
    if (T* known = Singleton::Of<Slot<T>>().Instance.Get()) return known;
    T* found = Scene::Find<T>();
    return found ? &Remember(*found) : nullptr;
  }

 private:
  template <class T>
  struct Slot {
    Ref<T> Instance;
  };

  template <class T>
  static T& Remember(T& instance) {
    Singleton::Of<Slot<T>>().Instance = instance;
    instance.GetNode().Name = "[Singleton] " + TypeName(typeid(T));
    return instance;
  }
};

}  // namespace Hearth::Engine
