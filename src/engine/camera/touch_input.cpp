/*
 * Follows up to two fingers and turns their raw events into gestures. A first finger starts a
 * Press, which becomes a LongPress with time or a Drag with distance, and a second finger makes it
 * a Pinch. Pinches are told as events arrive, while drag movement is gathered and told once a
 * frame from Update, with any remainder told from OnUp before the drag stops.
 */
#include "engine/camera/touch_input.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace {

constexpr float SpreadPerNotch = 1.12f;

}  // namespace

void TouchInput::OnCreate() {
  Input::Pointer().Add(*this, &TouchInput::OnPointer);
  Input::Wheel().Add(*this, &TouchInput::OnWheel);
}

void TouchInput::OnDisable() {
  // A finger still on the glass now fails the lookup in OnPointer, so its touch does not resume if
  // the component is enabled again.
  _fingers.clear();
  _gesture = Gesture::None;
}

void TouchInput::OnPointer(const PointerEvent& event) {
  if (!IsActiveAndEnabled()) return;
  if (event.Phase == PointerPhase::Down) return OnDown(event);
  if (!_fingers.contains(event.Id)) return;
  // A cancelled touch may come where another finger was, and moves nothing.
  if (event.Phase != PointerPhase::Cancel) OnMove(event);
  // An Up event has already gone through OnMove, so the gesture ends at the place where the finger
  // left.
  if (event.Phase != PointerPhase::Move) OnUp(event);
}

void TouchInput::OnWheel(const WheelEvent& event) {
  if (!IsActiveAndEnabled() || IsOnUi(event.Position)) return;
  // The point is the same before and after, so the wheel zooms without panning. Two notches give
  // 1.12 * 1.12 = 1.2544, and negative ones give a factor below 1.
  Pinch.Invoke(event.Position, event.Position, std::pow(SpreadPerNotch, event.Notches));
}

void TouchInput::OnDown(const PointerEvent& event) {
  if (_fingers.size() == 2 || IsOnUi(event.Position)) return;
  // A finger that joins one on the interface, as in a pinch begun over a list, is the interface's too.
  if (_fingers.empty() && Input::PointerCount() > 1) return;
  _fingers[event.Id] = event.Position;
  if (_fingers.size() == 2) {
    // A drag is closed with no velocity, so it leaves no glide under the pinch. A press simply
    // lapses, without a click.
    if (std::exchange(_gesture, Gesture::Pinch) == Gesture::Drag) DragStop.Invoke(Vec2(0));
    return;
  }
  _gesture = Gesture::Press;
  _start = _position = _reported = event.Position;
  _fling.Reset(event.Position);
  _heldSeconds = 0;
  FingerDown.Invoke(event.Position);
}

void TouchInput::OnMove(const PointerEvent& event) {
  const Vec2 before = std::exchange(_fingers[event.Id], event.Position);
  if (IsPinching()) {
    const Vec2 other = (_fingers.begin()->first == event.Id ? *_fingers.rbegin() : *_fingers.begin()).second;
    // Distances count as at least 1, so fingers that meet neither divide by zero nor give a spread
    // of zero. Going from 100 apart to 150 gives 1.5.
    const float spread =
        std::max(glm::distance(event.Position, other), 1.0f) / std::max(glm::distance(before, other), 1.0f);
    return Pinch.Invoke((before + other) / 2.0f, (event.Position + other) / 2.0f, spread);
  }

  _position = event.Position;
  // A finger left over from a pinch also comes here, but its gesture is still Pinch, so it cannot
  // start a drag.
  const bool isResting = _gesture == Gesture::Press || _gesture == Gesture::LongPress;
  if (isResting && glm::distance(_position, _start) > Input::TouchSlop) {
    _gesture = Gesture::Drag;
    // _reported still holds the start, so the first DragUpdate also covers the distance spent
    // within the slop.
    DragStart.Invoke(_start);
  }
}

void TouchInput::OnUp(const PointerEvent& event) {
  _fingers.erase(event.Id);
  // What is left of a pinch is neither a tap nor a drag.
  if (!_fingers.empty()) return;

  const bool isCancelled = event.Phase == PointerPhase::Cancel;
  if (IsDragging() && _position != _reported) ReportDrag();
  _fling.Sample(_position);
  // The gesture is cleared before anyone is told, so IsDragging() is already false for listeners
  // of DragStop.
  const Gesture ended = std::exchange(_gesture, Gesture::None);
  if (ended == Gesture::Drag) DragStop.Invoke(isCancelled ? Vec2(0) : _fling.Velocity());
  // A modal that has come up meanwhile takes the tap.
  if (ended == Gesture::Press && !isCancelled && !IsOnUi(event.Position)) Click.Invoke(event.Position);
  FingerUp.Invoke();
}

void TouchInput::Update() {
  if (_gesture == Gesture::None || _gesture == Gesture::Pinch) return;
  _fling.Sample(_position);
  if (IsDragging()) ReportDrag();
  if (_gesture != Gesture::Press) return;

  _heldSeconds += FrameClock::DeltaTime();
  const float progress = std::min(_heldSeconds / LongTapSeconds, 1.0f);
  // Leaving Press makes the next frame return above, so a progress of 1 is told only once in a
  // touch.
  if (progress == 1) _gesture = Gesture::LongPress;
  LongTapProgress.Invoke(progress);
}

void TouchInput::ReportDrag() {
  const Vec2 from = std::exchange(_reported, _position);
  DragUpdate.Invoke(from, _position);
}

}  // namespace Hearth::Engine
