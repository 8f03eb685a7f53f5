// Components that keep their node in step with the display or with the island's camera.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

// Keeps a panel that covers the screen clear of cut-outs at the sides, never at the top or the bottom.
// Attribute: conform-x.
class SafeArea : public Widget {
 public:
  bool ConformX = true;

 private:
  void Read(const Attributes& read) override;
  void OnEnable() override { ApplySafeArea(); }
  void LateUpdate() override { ApplySafeArea(); }
  void ApplySafeArea();
};

// Lifts a marker above its object as the camera zooms out.
class MoveupByCamZoom : public Component {
 public:
  static constexpr float DEFAULT_POSITION_Y = 1.5f;
  static constexpr float DELTA_MOVE = 4.6f;

  void UpdateScale();

 private:
  void OnEnable() override;
  void OnDisable() override { _cameraZoomSubscription.Clear(); }
  void Lift(float zoomAboveMinimum);

  SubscriptionBag _cameraZoomSubscription;
};

}  // namespace Game::Scripts
