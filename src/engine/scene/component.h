// The base of everything that gives a node behaviour or looks.
#pragma once

#include <functional>

#include "engine/core/object.h"

namespace Hearth::Engine {

class Attributes;
class Binder;
class Node;

// The hooks run in the order in which they are declared. An exception from one is logged and goes no further.
class Component : public Object {
 public:
  // Throws MissingReference once the node has been freed.
  Node& GetNode() const {
    if (!_node) throw MissingReference();
    return *_node;
  }

  // Shows or hides the whole node.
  void SetActive(bool isActive) const;
  // Switches only this component.
  void SetEnabled(bool isEnabled);
  bool IsEnabled() const { return _isEnabled; }
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _isRunning; }
  // Removes this component and leaves its node.
  void DestroyComponent();

  // Runs `action` after that much frame time, also while disabled, unless the component is destroyed or reused first.
  void After(double seconds, std::function<void()> action);
  void CancelDelayedCalls() { ++_delayEpoch; }

 protected:
  // Takes settings from the template's element. The rest of the tree does not exist yet.
  virtual void Read(const Attributes&) {}
  // Names the nodes that the template must supply.
  virtual void Bind(Binder&) {}
  // Also for a node that starts inactive. Within a template, children are created before their parents.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // References into the dying subtree still hold.
  virtual void OnDestroy() {}
  // The node or one of its ancestors has moved to another parent.
  virtual void OnParentChanged() {}

 private:
  friend class Node;
  friend class Scene;
  friend class TemplateBuilder;

  // Once a frame while enabled. These defaults take the component off the scene's lists, so that thousands of idle
  // objects cost nothing; they are private so that an override cannot call them.
  virtual void Update() { _hasUpdate = false; }
  virtual void LateUpdate() { _hasLateUpdate = false; }
  // The node's place in the world has changed since it was last read: it, or an ancestor, moved, turned, was scaled or
  // changed parent. Runs while the tree changes, so it must only take note.
  virtual void OnPlaceChanged() { _hasOnPlaceChanged = false; }

  void Create();
  void RefreshEnabled();
  void Retire();

  Node* _node = nullptr;
  uint32_t _delayEpoch = 0;
  bool _isEnabled = true;
  bool _isRunning = false;
  bool _isCreated = false;
  bool _isCreating = false;
  bool _isStarted = false;
  bool _isRetired = false;
  bool _isScheduled = false;
  bool _hasUpdate = true;
  bool _hasLateUpdate = true;
  bool _hasOnPlaceChanged = true;
};

}  // namespace Hearth::Engine
