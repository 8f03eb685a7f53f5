/*
 * Renting takes nodes from the front of a queue and returning adds them at the back. A set of life
 * keys mirrors the queue, which is how a second return of a waiting node is noticed.
 */
#include "engine/scene/scene_pool.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace Hearth::Engine {

Node& ScenePool::Rent() {
  if (Node* idle = TakeOldest()) return *idle;
  return Templates::Instantiate(_address, _parent ? *_parent : Scene::Root());
}

Node& ScenePool::Rent(Node& parent) {
  Node* instance = TakeOldest();
  if (instance) {
    instance->SetParent(parent);
  } else {
    instance = &Templates::Instantiate(_address, parent);
  }
  instance->SetLocalScale(1);
  instance->SetActive(true);
  return *instance;
}

void ScenePool::Return(const Ref<Node>& instance) {
  // The caller's reference may be one that a hook clears.
  const Ref<Node> node = instance;
  // Deactivating may run hooks that destroy the node, so the reference is tested again afterwards.
  if (node) node->SetActive(false);
  if (!node) return;
  if (!_parent) return node->Destroy();
  node->SetParent(*_parent);
  if (!_idleLives.insert(node->GetLife()).second) return;
  node->MarkReused();
  _idle.push_back({node, node->GetLife()});
}

void ScenePool::ReleaseInstances(int keep, const std::function<void(Node&)>& onReleased) {
  for (int surplus = IdleCount() - keep; surplus > 0; --surplus) {
    Node* instance = TakeOldest();
    if (!instance) return;
    onReleased ? onReleased(*instance) : instance->Destroy();
  }
}

Node* ScenePool::TakeOldest() {
  while (!_idle.empty()) {
    const Idle oldest = std::move(_idle.front());
    _idle.pop_front();
    // The key is stored beside the reference, so it can be erased even when the node was destroyed
    // while idle. Such entries are dropped and the search goes on.
    _idleLives.erase(oldest.Key);
    if (oldest.Instance) return oldest.Instance.Get();
  }
  return nullptr;
}

}  // namespace Hearth::Engine
