/*
 * Glides the camera between two shots, each a position and a zoom. A focus or a way back sets both
 * ends through Begin, and LateUpdate then blends them frame by frame until the time is up. Since
 * Begin takes the current view as the new start, a later way back returns to where the last move
 * began.
 */
#include "world/view/focus_camera_on_item.h"

#include "engine/camera/touch_camera.h"
#include "engine/scene/binder.h"
#include "engine/time/clocks.h"
#include "engine/tween/ease.h"
#include "foundation/signals.h"

namespace Game::Scripts::Manager {
namespace {

constexpr float ZoomBackSeconds = 0.3f;
constexpr float ZoomOutSeconds = 1;
constexpr float SameZoom = 0.01f;
constexpr float SamePlace = 0.1f;

}  // namespace

void FocusCameraOnItem::Bind(Binder& bind) { bind(_camera); }

void FocusCameraOnItem::OnCreate() { _start = _end = {_camera->Position(), _camera->CamZoom()}; }

void FocusCameraOnItem::FocusCameraOnTarget(Vec2 targetPosition, float targetZoom) {
  Begin({targetPosition, targetZoom});
  // With no duration the end is shown here, within the call.
  if (transitionDuration > 0) {
    isTransitionStarted = true;
  } else {
    Show(_end);
  }
}

void FocusCameraOnItem::FocusCameraOnTarget(Vec2 targetPosition) {
  FocusCameraOnTarget(targetPosition, _camera->CamZoom());
}

bool FocusCameraOnItem::IsReachTargetPosition(Vec2 targetPosition) const {
  return glm::distance(targetPosition, _camera->Position()) < SamePlace;
}

bool FocusCameraOnItem::IsAt(Vec2 targetPosition, float zoom) const {
  return IsReachTargetPosition(targetPosition) && std::abs(zoom - _camera->CamZoom()) < SameZoom;
}

void FocusCameraOnItem::ZoomOutBackToPreviousValue() { GoBack(_start.Zoom, ZoomBackSeconds); }

void FocusCameraOnItem::ZoomOutFromMap() { GoBack(_camera->CamZoomMax, ZoomOutSeconds); }

void FocusCameraOnItem::GoBack(float zoom, float seconds) {
  // Set even when the zoom already matches and no move begins.
  _end.Zoom = zoom;
  if (std::abs(zoom - _camera->CamZoom()) < SameZoom) return;
  // This overwrites the public duration, so a later focus takes as long unless the caller sets it
  // again.
  transitionDuration = seconds;
  Begin({_start.Position, zoom});
  isTransitionStarted = true;
}

void FocusCameraOnItem::Begin(Shot end) {
  _timeTransitionStart = FrameClock::Time();
  _start = {_camera->Position(), _camera->CamZoom()};
  // The position is clamped for the zoom at the end, not for the current one.
  _end = {_camera->ClampPosition(end.Position, end.Zoom), end.Zoom};
}

void FocusCameraOnItem::LateUpdate() {
  if (!isTransitionStarted) return;
  const auto elapsed = static_cast<float>(FrameClock::Time() - _timeTransitionStart);
  // A drag or a pinch cuts the glide short, and the camera goes straight to the end. A duration of
  // 0 fails the first test, so the division below never sees it.
  if (elapsed < transitionDuration && !_camera->IsDragging() && !_camera->IsPinching()) {
    const float t = Evaluate(Ease::InOutSine, elapsed / transitionDuration);
    return Show({glm::mix(_start.Position, _end.Position, t), glm::mix(_start.Zoom, _end.Zoom, t)});
  }
  Show(_end);
  isTransitionStarted = false;
  VodeMessenger::Publish(Signals::AutoOpenModal, false);
}

void FocusCameraOnItem::Show(Shot shot) {
  _camera->SetCamZoom(shot.Zoom);
  _camera->SetPosition(shot.Position);
}

}  // namespace Game::Scripts::Manager
