/*
 * Moves the content against the view for drags, flings, the wheel and calls from code. Each of
 * these ends in MoveTo, which places the content and tells OnMoved and the listeners. A drag, a
 * glide and coasting take turns: LateUpdate coasts only when neither of the others runs, and
 * StopMovement ends both glide and coasting. During a drag _fling collects positions, and at its
 * end they become the speed that Coast uses up.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/attributes.h"
#include "engine/time/clocks.h"
#include "engine/ui/event_system.h"

namespace Hearth::Engine {
namespace {

// Shares, the first three for each frame.
constexpr float SpeedKept = 0.955f;
constexpr float SpringBack = 0.2f;
// Serves both as the share of a pull past an end that shows and as the share of speed kept there
// in each frame.
constexpr float PullPastEnd = 0.35f;
// Canvas units, and units a second.
constexpr float WheelStep = 120;
constexpr float RestingDistance = 0.5f;
constexpr float RestingSpeed = 12;
// Slower than this, a list that coasts is still enough for a tap on what it shows.
constexpr float CaughtSpeed = 100;

}  // namespace

void ScrollView::Read(const Attributes& read) {
  read(_axis, "direction", {{"horizontal", 0}, {"vertical", 1}});
  read(_centersContent, "center-content");
}

void ScrollView::OnCreate() {
  GetRect().Clips = true;
  for (Node* child : GetNode().Children()) {
    if (child->Name == "content") _content = child->GetOrAdd<Rect>();
  }
  if (!_content) _content = GetNode().AddChild("content").Add<Rect>();
  Placement& content = _content->EditPlacement();
  // Pins the content to the left or the top end, where position 0 is. Fractions run upward, so the
  // top is 1.
  content.Anchor[_axis] = _axis == 0 ? 0 : 1;
  if (content.Mode[1 - _axis] == Sizing::Fit) content.Mode[1 - _axis] = Sizing::Fill;
}

void ScrollView::OnDisable() {
  // An OnDrag or OnEndDrag that still arrives is then ignored, so DragEnded isn't raised.
  _isDragging = false;
  _velocity = 0;
}

float ScrollView::MaxPosition() const { return std::max(_content->Size()[_axis] - ViewLength(), 0.0f); }

// Signed distance past the nearer end: with a range of 0 to 300, 340 gives 40, -20 gives -20 and
// 150 gives 0.
float ScrollView::Overshoot(float position) const { return position - std::clamp(position, 0.0f, MaxPosition()); }

void ScrollView::SetPosition(float position) {
  StopMovement();
  MoveTo(position - Overshoot(position));
  // A drag in progress goes on from here instead of jumping back to where it was.
  _pulledPosition = _position;
}

float ScrollView::NormalizedPosition() const {
  const float range = MaxPosition();
  return range > 0 ? std::clamp(_position / range, 0.0f, 1.0f) : 0;
}

Tween ScrollView::GlideTo(float position, float seconds) {
  StopMovement();
  _glide = Tween::Value(*this, _position, position - Overshoot(position), seconds, [this](float at) { MoveTo(at); });
  return _glide;
}

float ScrollView::PositionOf(const Rect& item) const {
  const Vec2 fromMiddle = GetRect().ScreenToLocal(item.ScreenBounds().Center()) - GetRect().LocalBounds().Center();
  // An item 50 below the view's middle has y -50, which Direction turns into 50 further along. The
  // result isn't clamped.
  return _position + glm::dot(fromMiddle, Direction());
}

void ScrollView::StopMovement() {
  _glide.Kill();
  _velocity = 0;
}

// Doesn't clamp, since a pull or a fling may pass an end. OnMoved runs even at an unchanged
// position because the lengths may differ, while Scrolled needs a real move.
void ScrollView::MoveTo(float position) {
  const bool hasChanged = std::exchange(_position, position) != position;
  _lengths = {ViewLength(), _content->Size()[_axis]};
  const float indent = _centersContent ? std::max(_lengths.x - _lengths.y, 0.0f) / 2 : 0;
  _content->SetOffset(Direction() * (indent - position));
  OnMoved();
  if (hasChanged) Scrolled.Invoke();
}

// A drag across this view is left to an outer one that runs that way.
bool ScrollView::TakesDrag(const Touch& touch) const {
  const Vec2 moved = glm::abs(touch.Position - touch.PressPosition);
  // Starts at the parent so that the view can't find itself.
  const auto* outer = GetNode().Parent()->GetInParents<ScrollView>();
  return moved[_axis] >= moved[1 - _axis] || !outer || outer->_axis == _axis;
}

bool ScrollView::IsCoasting() const {
  return !_isDragging && !_glide.IsPlaying() && std::abs(_velocity) >= CaughtSpeed;
}

void ScrollView::OnBeginDrag(const Touch&) {
  StopMovement();
  _isDragging = true;
  _pulledPosition = _position;
  _fling.Reset(_position);
  DragBegan.Invoke();
}

void ScrollView::OnDrag(const Touch& touch) {
  if (!_isDragging) return;
  const Rect& view = GetRect();
  // The difference of two converted points applies the canvas's scale and cancels its shift.
  const Vec2 moved = view.ScreenToLocal(touch.Position) - view.ScreenToLocal(touch.Position - touch.Delta);
  _pulledPosition -= glm::dot(moved, Direction());
  // _pulledPosition stays unresisted so that resistance doesn't build up from event to event. With
  // an end at 300, a pull to 400 shows as 400 - 100 * 0.65 = 335.
  MoveTo(_pulledPosition - Overshoot(_pulledPosition) * (1 - PullPastEnd));
}

void ScrollView::OnEndDrag(const Touch&) {
  if (!std::exchange(_isDragging, false)) return;
  _fling.Sample(_position);
  _velocity = _fling.Velocity();
  DragEnded.Invoke();
}

bool ScrollView::OnWheel(float notches) {
  SetPosition(_position - notches * WheelStep);
  return MaxPosition() > 0;
}

void ScrollView::LateUpdate() {
  if (_isDragging) {
    // Also samples frames without an OnDrag, so that a finger held still counts towards the fling.
    _fling.Sample(_position);
  } else if (!_glide.IsPlaying()) {
    Coast();
  }
  // Places the content again after the view or the content was resized without a move.
  if (_lengths != Vec2(ViewLength(), _content->Size()[_axis])) MoveTo(_position);
}

void ScrollView::Coast() {
  const Node* touched = Input::WasPointerPressed() ? EventSystem::Current().TouchedNode() : nullptr;
  const bool isCaught = touched && touched->IsWithin(GetNode());
  const float overshoot = Overshoot(_position);
  // Stops the fling only. Content past an end still springs back.
  if (isCaught || std::abs(_velocity) < RestingSpeed) _velocity = 0;
  if (_velocity == 0 && overshoot == 0) return;

  _velocity *= overshoot == 0 ? SpeedKept : PullPastEnd;
  // Takes back a fifth in each frame, so 40 becomes 32, and the last half unit at once, since
  // shares alone would never quite reach the end.
  const float spring = std::abs(overshoot) < RestingDistance ? overshoot : overshoot * SpringBack;
  MoveTo(_position - spring + _velocity * FrameClock::DeltaTime());
}

}  // namespace Hearth::Engine
