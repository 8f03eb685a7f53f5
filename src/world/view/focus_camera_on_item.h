// Moves the camera smoothly onto something and back. Taps on the island are dropped meanwhile.
#pragma once

#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Hearth::Engine {
class TouchCamera;
}

namespace Game::Scripts::Manager {

// Needs a TouchCamera on its node. The end of a transition publishes AutoOpenModal.
class FocusCameraOnItem : public Component {
 public:
  // Seconds that the next focus takes; 0 moves the camera at once.
  float transitionDuration = 0.5f;
  bool isTransitionStarted = false;

  void FocusCameraOnTarget(Vec2 targetPosition, float targetZoom);
  // Keeps the zoom.
  void FocusCameraOnTarget(Vec2 targetPosition);
  bool IsReachTargetPosition(Vec2 targetPosition) const;
  // There, and at that zoom.
  bool IsAt(Vec2 targetPosition, float zoom) const;

  // Back to the place and zoom from before the last focus, unless the zoom is that already.
  void ZoomOutBackToPreviousValue();
  // The same, but to the widest view.
  void ZoomOutFromMap();

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;

 private:
  struct Shot {
    Vec2 Position{0};
    float Zoom = 0;
  };

  void LateUpdate() override;
  void Begin(Shot end);
  void GoBack(float zoom, float seconds);
  void Show(Shot shot);

  Ref<TouchCamera> _camera;
  Shot _start;
  Shot _end;
  double _timeTransitionStart = 0;
};

}  // namespace Game::Scripts::Manager
