// One pool of scene objects for each template address, for the whole run.
#pragma once

#include <map>
#include <string>

#include "engine/scene/scene_pool.h"
#include "foundation/prelude.h"

namespace Game::Scripts {

using AddressObjectPool = ScenePool;

// Idle instances wait under its node. Attributes: auto-create.
class ScenePoolManager : public Component {
 public:
  // Without a live parent the pool gets a node of its own, named after the address.
  static AddressObjectPool Create(const std::string& address, const Ref<Node>& parent);

  // Lives as long as the manager. Null only when there is none and the manager does not create them.
  AddressObjectPool* GetPool(const std::string& address);

  // An idle instance comes back inactive and still under the manager.
  Node& Rent(const std::string& address) { return Require(address).Rent(); }
  // These two place it under `parent` at scale one, and activate it.
  Node& Rent(const std::string& address, Node& parent) { return Require(address).Rent(parent); }
  template <class T>
  T& Rent(const std::string& address, Node& parent) {
    return Require(address).Rent<T>(parent);
  }

  void Return(const std::string& address, const Ref<Node>& instance) { Require(address).Return(instance); }
  template <class T>
  void Return(const std::string& address, const Ref<T>& instance) {
    Require(address).Return(instance);
  }
  // Also empties the list.
  template <class T>
  void ReturnAll(const std::string& address, std::vector<Ref<T>>& instances) {
    for (const Ref<T>& instance : std::exchange(instances, {})) Return(address, instance);
  }

  void ReleaseInstances(const std::string& address, int keep = 0, const std::function<void(Node&)>& onReleased = {}) {
    Require(address).ReleaseInstances(keep, onReleased);
  }

 private:
  void Read(const Attributes& read) override;

  AddressObjectPool& Require(const std::string& address);

  std::map<std::string, AddressObjectPool> _dictionary;
  bool _autoCreatePoolIfNotExist = true;
};

class GlobalScenePoolManager final : public ScenePoolManager {
 public:
  static GlobalScenePoolManager& Current();
};

}  // namespace Game::Scripts
