/*
 * Sets a marker's height from the camera's zoom, once when enabled and then at each zoom signal.
 */
#include "shell/widgets/followers.h"

#include "engine/camera/touch_camera.h"
#include "foundation/signals.h"
#include "world/view/map_manager.h"

namespace Game::Scripts {

void MoveupByCamZoom::OnEnable() {
  UpdateScale();
  _cameraZoomSubscription.On(Signals::OnCameraZoom,
                             [this](const OnCameraZoom& zoom) { Lift(zoom.size - zoom.sizeMin); });
}

void MoveupByCamZoom::UpdateScale() {
  if (const auto map = MapManager::Instance()) Lift(map->touchCamera->CamZoom() - map->touchCamera->CamZoomMin);
}

void MoveupByCamZoom::Lift(float zoomAboveMinimum) {
  // At 4.6 above the minimum zoom the height is 4.6 / 4.6 + 1.5 = 2.5; at the minimum it is 1.5.
  GetNode().SetLocalPosition({GetNode().LocalPosition().x, zoomAboveMinimum / DELTA_MOVE + DEFAULT_POSITION_Y});
}

}  // namespace Game::Scripts
