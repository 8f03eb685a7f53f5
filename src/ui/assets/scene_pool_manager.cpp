/*
 * Finds pools by address in the manager's map and, while auto-create is on, makes a missing one
 * under the manager's own node at its first request. Rent, Return and ReleaseInstances in the
 * header all go through Require, so each can be the call that creates the pool.
 */
#include "ui/assets/scene_pool_manager.h"

#include "engine/scene/attributes.h"
#include "engine/scene/single_behaviour.h"

namespace Game::Scripts {

AddressObjectPool ScenePoolManager::Create(const std::string& address, const Ref<Node>& parent) {
  return {address, parent ? *parent : Scene::Root().AddChild(address)};
}

AddressObjectPool* ScenePoolManager::GetPool(const std::string& address) {
  // A std::map never moves its elements, so a pool's pointer stays good while later addresses are
  // added.
  if (const auto found = _dictionary.find(address); found != _dictionary.end()) return &found->second;
  return _autoCreatePoolIfNotExist ? &_dictionary.emplace(address, Create(address, GetNode())).first->second : nullptr;
}

AddressObjectPool& ScenePoolManager::Require(const std::string& address) {
  AddressObjectPool* pool = GetPool(address);
  // Reached only with auto-create off and no pool yet for this address.
  if (!pool) throw std::logic_error(fmt::format("There is no pool for \"{}\"", address));
  return *pool;
}

void ScenePoolManager::Read(const Attributes& read) { read(_autoCreatePoolIfNotExist, "auto-create"); }

GlobalScenePoolManager& GlobalScenePoolManager::Current() { return SingleBehaviour::Of<GlobalScenePoolManager>(); }

}  // namespace Game::Scripts
