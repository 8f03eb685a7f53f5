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

// Grows a marker as the camera zooms out. Attribute: max-scale, which it has at the widest view.
class ScaleByCamZoom : public Component {
 public:
  static constexpr float MIN_SCALE = 1;

  void UpdateScale();

 private:
  void Read(const Attributes& read) override;
  void OnEnable() override;
  void OnDisable() override { _cameraZoomSubscription.Clear(); }
  void UpdateScaleOutBound(float size, float sizeMin, float sizeMax);

  float _maxScale = 3;
  SubscriptionBag _cameraZoomSubscription;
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
