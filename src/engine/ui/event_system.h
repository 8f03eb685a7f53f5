// Routes the first finger to the handlers in the enabled canvases, and lays those out at the end of each frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/pointer_handler.h"

namespace Hearth::Engine {

class Canvas;
struct PointerEvent;
struct WheelEvent;

class EventSystem : public Object {
 public:
  // While one is held no touch reaches anything, in the interface or beneath it.
  using Lock = std::shared_ptr<const void>;

  EventSystem();
  static EventSystem& Current();

  // Switched off, the interface lets every touch through.
  void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
  bool IsEnabled() const { return _isEnabled; }
  // The one subtree that takes its touches even then.
  void SetAlwaysEnabled(Node& root) { _alwaysEnabled = root; }
  [[nodiscard]] Lock LockInput() const { return _lock; }
  bool IsLocked() const { return _lock.use_count() > 1; }

  // The topmost node there that handles or blocks touches, or null.
  Node* HitTest(Vec2 point) const;
  // Whether a touch there is the interface's, and so not the world's.
  bool IsOverUi(Vec2 point) const { return IsLocked() || HitTest(point); }
  // The node on which the finger that is down began, or null.
  Node* TouchedNode() const { return _touched.Get(); }

  // Ends the press and the drag under way and gives the rest of the gesture to the handlers on `node`. They keep it
  // through a lock, so that an item can be dragged out of a modal that closes behind it.
  void HandOver(Node& node);

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

 private:
  using Handlers = std::vector<Ref<PointerHandler>>;
  using Event = void (PointerHandler::*)(const Touch&);

  void OnPointer(const PointerEvent& event);
  void OnWheel(const WheelEvent& event);
  void UpdateLayouts();
  void Press();
  void Move();
  void BeginDrag();
  void Release(bool mayClick);
  void Hover(Node* node);
  void Send(Handlers handlers, Event event) const;

  std::vector<Ref<Canvas>> _canvases;
  Lock _lock = std::make_shared<bool>();
  bool _isEnabled = true;
  Ref<Node> _alwaysEnabled;

  Touch _touch;
  bool _isDown = false;
  bool _hasMoved = false;
  bool _isHandedOver = false;
  Ref<Node> _touched;
  Handlers _pressed, _dragged, _hovered;
};

}  // namespace Hearth::Engine
