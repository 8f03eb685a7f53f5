// Keeps a marker clear of its object as the island's camera zooms.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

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
