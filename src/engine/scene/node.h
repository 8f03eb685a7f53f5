// A place in the scene tree: a name, a transform, children and components. Its parent owns it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace Hearth::Engine {

// A pointer or reference that a node hands out is good until the end of the frame. Keep a Ref for longer.
class Node final : public Object {
 public:
  ~Node() override;

  std::string Name;
  std::string Tag;

  Node& AddChild(std::string name = {});
  // Disables the subtree, runs its OnDestroy hooks and takes it out of the tree. It is freed at the end of the frame.
  void Destroy();
  void DestroyChildren();

  Node* Parent() const { return _parent; }
  // Becomes the last child of `parent`, keeping the local transform unless told to stay in place.
  void SetParent(Node& parent, bool keepWorldPosition = false);
  // A copy, which stays safe to walk while the tree changes.
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  // True also for the node itself.
  bool IsWithin(const Node& ancestor) const;
  // The shallowest descendant with that name, active or not. In "server/level" each step is such a search.
  Node* Find(std::string_view path) const;
  Node* FindWithTag(std::string_view tag) const;
  // The names from the root down, for messages.
  std::string Path() const;

  // Runs OnEnable or OnDisable through the subtree before it returns.
  void SetActive(bool isActive);
  bool IsActiveSelf() const { return _isActiveSelf; }
  // It and all its ancestors are active.
  bool IsActive() const { return _isActive; }

  Vec2 LocalPosition() const { return _position; }
  Vec2 LocalScale() const { return _scale; }
  float LocalRotation() const { return _rotation; }
  void SetLocalPosition(Vec2 position);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  void SetLocalRotation(float degrees);
  // In world units on the island, and in screen units under a screen canvas.
  Vec2 Position() const { return WorldTransform().Origin; }
  void SetPosition(Vec2 position);
  Affine LocalTransform() const { return Affine::From(_position, _rotation, _scale); }
  const Affine& WorldTransform() const {
    if (_isWorldStale) RefreshWorldTransform();
    return _world;
  }

  // The component is created, and enabled if the node is active, before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    const auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    Awaken(*component);
    return *component;
  }
  // The first component that is a T, which may be an interface; null without one.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // These three begin with the node itself and include inactive nodes.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (Component* component : SubtreeComponents()) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

  // Starts a new generation of the subtree and drops its delayed calls. Pools and recycling lists call it.
  void MarkReused();

 private:
  friend class Component;
  friend class Scene;
  friend class TemplateBuilder;

  // Without hooks, so that a template can be put together whole before any of it runs.
  Node& AddDormantChild();
  void Attach(std::shared_ptr<Component> component);
  static void Awaken(Component& component);
  std::shared_ptr<Node> Detach();
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& changed);
  void MarkWorldStale();
  void RefreshWorldTransform() const;
  void CollectSubtree(std::vector<Node*>& nodes) const;
  std::vector<Component*> SubtreeComponents() const;

  mutable Affine _world;
  mutable bool _isWorldStale = true;
  bool _isActiveSelf = true;
  bool _isActive = false;
  bool _isDying = false;
  Vec2 _position{0};
  Vec2 _scale{1};
  float _rotation = 0;
  Node* _parent = nullptr;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;
};

}  // namespace Hearth::Engine
