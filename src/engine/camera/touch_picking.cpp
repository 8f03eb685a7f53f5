/*
 * Moves the selected Pickable with the finger when a drag begins on it. The start of the drag
 * decides whether it is the object's or the camera's, and the later updates follow that decision
 * until DragStop. Selecting is left to the caller.
 */
#include "engine/camera/touch_picking.h"

#include "engine/camera/collider.h"
#include "engine/camera/touch_camera.h"
#include "engine/camera/touch_input.h"
#include "engine/render/view.h"
#include "engine/scene/binder.h"

namespace Hearth::Engine {

Pickable* TouchPicking::GetClosestAtScreenPoint(Vec2 screenPoint) {
  Pickable* first = nullptr;
  for (const Collider* hit : Collider::At(ViewCamera::Main().ScreenToWorld(screenPoint))) {
    Pickable* pickable = hit->GetNode().GetInParents<Pickable>();
    if (pickable && pickable->CanDrag()) return pickable;
    // Kept only as a fallback, since a draggable one may still lie further on in the list.
    if (!first) first = pickable;
  }
  return first;
}

void TouchPicking::Bind(Binder& bind) {
  bind(_input);
  bind(_camera);
}

void TouchPicking::OnCreate() {
  _input->DragStart.Add(*this, &TouchPicking::OnDragStart);
  _input->DragUpdate.Add(*this, &TouchPicking::OnDragUpdate);
  _input->DragStop.Add(*this, [this](Vec2) { _isDragging = false; });
}

void TouchPicking::OnDragStart(Vec2 start) {
  _isDragging = _selected && _selected->CanDrag() && GetClosestAtScreenPoint(start) == _selected.Get();
  if (!_isDragging) return;
  // TouchInput tells of DragStart before the first DragUpdate, so the camera does not pan at all
  // in this drag.
  _camera->IsDraggingSceneObject = true;
  // Without the grip the node would jump to the finger. A node at (5, 3) seized at (4, 3) keeps an
  // offset of (1, 0).
  _grip = _selected->GetNode().Position() - ViewCamera::Main().ScreenToWorld(start);
}

void TouchPicking::OnDragUpdate(Vec2, Vec2 to) {
  if (!_isDragging || !_selected || !_selected->CanDrag()) return;
  Node& node = _selected->GetNode();
  const Vec2 position = _camera->ClampToBoundary(ViewCamera::Main().ScreenToWorld(to) + _grip);
  // A finger held still, or pushing on against the boundary, moves nothing and tells no one.
  if (position == node.Position()) return;
  node.SetPosition(position);
  PickableMoved.Invoke(node);
}

}  // namespace Hearth::Engine
