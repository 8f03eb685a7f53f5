/*
 * Turns the gestures of a TouchInput into a position and a zoom for the main view camera. Drags,
 * pinches, glides and outside calls all end in MoveTo, which clamps the position and writes it to
 * the view. Update calls it each frame too, which carries a glide on and keeps a shake moving.
 */
#include "engine/camera/touch_camera.h"

#include <algorithm>

#include "engine/camera/touch_input.h"
#include "engine/render/view.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace {

// The share of a glide's speed that is left after a frame.
constexpr float GlideRetention = 0.92f;
// World units a second.
constexpr float SlowestGlide = 0.05f;
constexpr float FastestGlide = 40;
// Radians a second; unrelated, so that the shake does not follow a line.
constexpr Vec2 ShakeFrequency{71, 93};

}  // namespace

void TouchCamera::Read(const Attributes& read) {
  read(_zoom, "zoom");
  read(CamZoomMin, "zoom-min");
  read(CamZoomMax, "zoom-max");
}

void TouchCamera::Bind(Binder& bind) { bind(_input); }

void TouchCamera::OnCreate() {
  _input->FingerDown.Add(*this, [this](Vec2) { _glide = Vec2(0); });
  _input->DragUpdate.Add(*this, &TouchCamera::OnDragUpdate);
  _input->DragStop.Add(*this, &TouchCamera::OnDragStop);
  _input->Pinch.Add(*this, &TouchCamera::OnPinch);
  // TouchInput tells of DragStop before FingerUp, so OnDragStop still sees the flag and an
  // object's drag leaves no glide behind.
  _input->FingerUp.Add(*this, [this] { IsDraggingSceneObject = false; });
  MoveTo(_position);
}

void TouchCamera::SetCamZoom(float zoom) {
  zoom = std::clamp(zoom, CamZoomMin, CamZoomMax);
  // Listeners are given the clamped zoom while CamZoom() still returns the old one, so they can
  // compare the two.
  ZoomChanging.Invoke(zoom);
  _zoom = zoom;
  MoveTo(_position);
}

void TouchCamera::SetPosition(Vec2 position) {
  _glide = Vec2(0);
  MoveTo(position);
}

void TouchCamera::SetBoundary(const Bounds& boundary) {
  _boundary = boundary;
  MoveTo(_position);
}

Vec2 TouchCamera::ClampPosition(Vec2 position, float zoom) const {
  if (!_boundary) return position;
  // The view is twice the zoom high and as wide as the screen's shape makes it: 1600 by 800 at
  // zoom 5 shows 20 by 10 world units.
  const Vec2 viewSize = Screen::Size() * (2 * zoom / Screen::Size().y);
  // The room is where the view's centre may go. A boundary 30 wide and a view 20 wide leave 10, or
  // 5 to either side; a view wider than the boundary leaves 0, which pins it to the centre.
  const Bounds room = Bounds::Around(_boundary->Center(), glm::max(_boundary->Size() - viewSize, 0.0f));
  return glm::clamp(position, room.Min, room.Max);
}

Vec2 TouchCamera::ClampToBoundary(Vec2 point) const {
  return _boundary ? glm::clamp(point, _boundary->Min, _boundary->Max) : point;
}

bool TouchCamera::IsDragging() const { return _input->IsDragging() && !IsDraggingSceneObject; }

bool TouchCamera::IsPinching() const { return _input->IsPinching(); }

void TouchCamera::Shake(float seconds, float strength) {
  _shakeLeft = _shakeSeconds = seconds;
  _shakeStrength = strength;
}

void TouchCamera::Update() {
  _shakeLeft = std::max(_shakeLeft - FrameClock::DeltaTime(), 0.0f);
  // A glide of 10 becomes 9.2 in the next frame. The cut-off ends it, as multiplying alone would
  // only creep towards zero.
  _glide = glm::length(_glide) > SlowestGlide ? _glide * GlideRetention : Vec2(0);
  MoveTo(_position + _glide * FrameClock::DeltaTime());
}

void TouchCamera::OnDragUpdate(Vec2 from, Vec2 to) {
  // The camera moves against the finger, so that the world follows it. At zoom 5 on a screen 800
  // high, a drag of 80 moves it by 1 world unit.
  if (!IsDraggingSceneObject) MoveTo(_position + (from - to) * UnitsPerScreenUnit());
}

void TouchCamera::OnDragStop(Vec2 velocity) {
  if (!IsDraggingSceneObject) _glide = glm::clamp(-velocity * UnitsPerScreenUnit(), -FastestGlide, FastestGlide);
}

void TouchCamera::OnPinch(Vec2 from, Vec2 to, float spread) {
  const Vec2 center = Screen::Area().Center();
  // The world point under the fingers. It has to be worked out before the zoom changes, because
  // the scale depends on it.
  const Vec2 anchor = _position + (from - center) * UnitsPerScreenUnit();
  SetCamZoom(_zoom / spread);
  // Puts the anchor under the fingers' new place, at the scale that the clamped zoom really gave.
  // The boundary may still shift it.
  SetPosition(anchor - (to - center) * UnitsPerScreenUnit());
}

void TouchCamera::MoveTo(Vec2 position) {
  _position = ClampPosition(position, _zoom);
  ViewCamera& view = ViewCamera::Main();
  view.HalfHeight = _zoom;
  view.Position = _position;
  // The shake is added to the view alone, so _position does not drift. It fades evenly: halfway
  // through, a strength of 0.4 gives at most 0.2 on each axis.
  if (_shakeLeft > 0)
    view.Position += glm::sin(ShakeFrequency * _shakeLeft) * (_shakeStrength * _shakeLeft / _shakeSeconds);
}

float TouchCamera::UnitsPerScreenUnit() const { return 2 * _zoom / Screen::Size().y; }

}  // namespace Hearth::Engine
