/*
 * Turns pointer events into presses, drags, clicks and hovers for the handlers on the touched node
 * or its ancestors. Press picks who is pressed, Move starts a drag once the finger has strayed far
 * enough, and Release ends both. Handlers are held by references that can turn null, and the lists
 * are taken out of the members before the closing events go out, so a handler may change the
 * gesture while it is being told. One touch is followed at a time, the one with id 0.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace Hearth::Engine {
namespace {

using Handlers = std::vector<Ref<PointerHandler>>;

Handlers HandlersOn(const Node& node) {
  Handlers handlers;
  for (const auto& component : node.Components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->IsActiveAndEnabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

// Those that pass the test, on the nearest node from `start` upward that has any.
template <class Test>
Handlers Nearest(const Node* start, Test test) {
  for (const Node* node = start; node; node = node->Parent()) {
    Handlers handlers = HandlersOn(*node);
    std::erase_if(handlers, [&](const auto& handler) { return !test(*handler); });
    if (!handlers.empty()) return handlers;
  }
  return {};
}

Handlers Without(Handlers handlers, const Handlers& others) {
  std::erase_if(handlers, [&](const auto& handler) { return std::ranges::count(others, handler) > 0; });
  return handlers;
}

const Node* NodeOf(const Handlers& handlers) {
  // The first handler may have been destroyed since the list was made; the result is then null.
  return !handlers.empty() && handlers.front() ? &handlers.front()->GetNode() : nullptr;
}

// Whether a touch there would stop something that moves by itself, as the list around it.
bool IsCaught(const Node* touched) {
  for (const Node* node = touched; node; node = node->Parent()) {
    for (const auto& handler : HandlersOn(*node)) {
      if (handler->IsCoasting()) return true;
    }
  }
  return false;
}

}  // namespace

EventSystem::EventSystem() {
  Input::Pointer().Add(*this, &EventSystem::OnPointer);
  Input::Wheel().Add(*this, &EventSystem::OnWheel);
  Scene::LayingOut().Add(*this, &EventSystem::UpdateLayouts);
}

EventSystem& EventSystem::Current() { return Singleton::Of<EventSystem>(); }

void EventSystem::Add(Canvas& canvas) { _canvases.emplace_back(canvas); }

void EventSystem::Remove(Canvas& canvas) {
  std::erase_if(_canvases, [&](const auto& known) { return !known || known.Get() == &canvas; });
}

void EventSystem::UpdateLayouts() {
  for (const auto& canvas : _canvases) canvas->UpdateLayout();
}

Node* EventSystem::HitTest(Vec2 point) const {
  // Being on screen outweighs the order: a screen canvas of order -5 lies above a world canvas of
  // order 100. At equal depth the canvas added later wins.
  const auto depth = [](const Canvas& canvas) { return std::pair(canvas.IsOnScreen(), canvas.SortingOrder()); };
  const Canvas* top = nullptr;
  Node* found = nullptr;
  for (const auto& canvas : _canvases) {
    if (top && depth(*canvas) < depth(*top)) continue;
    if (Node* hit = canvas->HitTest(point)) {
      top = canvas.Get();
      found = hit;
    }
  }
  // While input is off, a hit counts just within the node that stays enabled.
  return _isEnabled || (found && _alwaysEnabled && found->IsWithin(*_alwaysEnabled)) ? found : nullptr;
}

void EventSystem::OnPointer(const PointerEvent& event) {
  if (event.Id != 0) return;
  _touch.Delta = event.Position - std::exchange(_touch.Position, event.Position);
  const bool isHeard = !IsLocked() && (_isEnabled || HitTest(event.Position));
  // A move that is not heard falls through to Release, so locking input in mid-gesture ends it
  // without a click. A gesture that was handed over goes on even so.
  if (event.Phase == PointerPhase::Move && (isHeard || _isHandedOver)) return Move();
  // Also runs for a new press, which closes a gesture whose end never arrived.
  Release(event.Phase == PointerPhase::Up && isHeard);
  if (event.Phase == PointerPhase::Down && isHeard) Press();
}

void EventSystem::OnWheel(const WheelEvent& event) {
  if (IsLocked()) return;
  for (const Node* node = HitTest(event.Position); node; node = node->Parent()) {
    for (const auto& handler : HandlersOn(*node)) {
      // The wheel goes up the tree until a handler takes it.
      if (handler && handler->OnWheel(event.Notches)) return;
    }
  }
}

void EventSystem::Press() {
  _touch = {.Position = _touch.Position, .PressPosition = _touch.Position};
  _isDown = true;
  _hasMoved = false;
  _touched = HitTest(_touch.Position);
  // When the touch stops a coasting list, nothing is pressed, so the same tap cannot click a
  // button in it.
  if (!IsCaught(_touched.Get()))
    _pressed = Nearest(_touched.Get(), [](const PointerHandler& handler) { return handler.TakesPress(); });
  Hover(_touched.Get());
  Send(_pressed, &PointerHandler::OnPointerDown);
}

void EventSystem::Move() {
  if (!_isDown) return;
  Hover(HitTest(_touch.Position));
  // Measured from where the press began, and done once per gesture. Until then no one is dragged
  // and the send below reaches nobody.
  if (!_hasMoved && glm::distance(_touch.Position, _touch.PressPosition) > Input::TouchSlop) BeginDrag();
  Send(_dragged, &PointerHandler::OnDrag);
}

void EventSystem::BeginDrag() {
  _hasMoved = true;
  // Searched from the node first touched, not the one now under the finger.
  _dragged = Nearest(_touched.Get(), [this](const PointerHandler& handler) { return handler.TakesDrag(_touch); });
  // When a list around a button takes the drag, the button is let go and gets no click. On the
  // same node the press lasts until the release.
  if (!_dragged.empty() && NodeOf(_dragged) != NodeOf(_pressed)) {
    Send(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp);
  }
  Send(_dragged, &PointerHandler::OnBeginDrag);
}

void EventSystem::Release(bool mayClick) {
  if (!std::exchange(_isDown, false)) return;
  const Handlers pressed = std::exchange(_pressed, {});
  const Handlers dragged = std::exchange(_dragged, {});
  // A finger that has not strayed far enough to drag still taps what it pressed, as one at a button's very edge.
  const auto isOver = [this, pressedNode = NodeOf(pressed)](Vec2 point) {
    const Node* under = HitTest(point);
    return under && pressedNode && under->IsWithin(*pressedNode);
  };
  // Settled before any handler runs, since OnPointerUp may hide or move what was pressed.
  const bool isClick =
      mayClick && dragged.empty() && (isOver(_touch.Position) || (!_hasMoved && isOver(_touch.PressPosition)));
  _touched = nullptr;
  _isHandedOver = false;
  Send(pressed, &PointerHandler::OnPointerUp);
  if (isClick) Send(pressed, &PointerHandler::OnPointerClick);
  Send(dragged, &PointerHandler::OnEndDrag);
  Hover(nullptr);
}

// Makes the node's handlers both the pressed and the dragged ones without asking whether they take
// either. Those who lose the gesture get its closing events but no click, and an heir already
// holding a part of it is not told of that part again.
void EventSystem::HandOver(Node& node) {
  if (!_isDown) return;
  const Handlers heirs = HandlersOn(node);
  const Handlers pressed = std::exchange(_pressed, heirs);
  const Handlers dragged = std::exchange(_dragged, heirs);
  _hasMoved = _isHandedOver = true;
  Send(Without(pressed, heirs), &PointerHandler::OnPointerUp);
  Send(Without(dragged, heirs), &PointerHandler::OnEndDrag);
  Send(Without(heirs, pressed), &PointerHandler::OnPointerDown);
  Send(Without(heirs, dragged), &PointerHandler::OnBeginDrag);
}

void EventSystem::Hover(Node* node) {
  Handlers now;
  // Ancestors count as hovered too, so moving between two children sends their parent neither an
  // exit nor an enter.
  for (; node; node = node->Parent()) std::ranges::copy(HandlersOn(*node), std::back_inserter(now));
  const Handlers before = std::exchange(_hovered, now);
  Send(Without(before, now), &PointerHandler::OnPointerExit);
  Send(Without(now, before), &PointerHandler::OnPointerEnter);
}

// Takes a copy, because a handler may hand the gesture over.
void EventSystem::Send(Handlers handlers, Event event) const {
  for (const auto& handler : handlers) {
    // Tested just before each call, because an earlier handler may have destroyed this one.
    if (handler) Log::Guard([&] { ((*handler).*event)(_touch); });
  }
}

}  // namespace Hearth::Engine
