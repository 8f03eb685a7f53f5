// Lets a finger drag the selected object across the world, in place of the camera.
#pragma once

#include "engine/core/listeners.h"
#include "engine/scene/node.h"

namespace Hearth::Engine {

class TouchCamera;
class TouchInput;

// Marks a node that can be selected and dragged by the colliders on and under it.
class Pickable : public Component {
 public:
  virtual bool CanDrag() const { return true; }
};

// Needs a TouchInput and a TouchCamera on its node.
class TouchPicking : public Component {
 public:
  // Each frame in which the dragged node has moved.
  Listeners<Node&> PickableMoved;

  // A drag that begins on it now moves it.
  void Select(Pickable& pickable) { _selected = pickable; }
  void ClearSelection() { _selected = nullptr; }
  bool IsDraggingObject() const { return _isDragging; }

  // The first pickable under the point that can be dragged, else the first one, else null.
  static Pickable* GetClosestAtScreenPoint(Vec2 screenPoint);

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;

 private:
  void OnDragStart(Vec2 start);
  void OnDragUpdate(Vec2 from, Vec2 to);

  Ref<TouchInput> _input;
  Ref<TouchCamera> _camera;
  Ref<Pickable> _selected;
  bool _isDragging = false;
  // From the finger to the dragged node, in the world.
  Vec2 _grip{0};
};

}  // namespace Hearth::Engine
