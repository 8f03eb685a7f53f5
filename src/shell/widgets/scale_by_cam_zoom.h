// Keeps a marker on the island readable as the camera zooms out.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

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

}  // namespace Game::Scripts
