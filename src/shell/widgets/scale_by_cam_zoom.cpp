/*
 * Sets a marker's scale from where the zoom stands in its range, once when enabled and then at
 * each zoom signal.
 */
#include "shell/widgets/scale_by_cam_zoom.h"

#include "engine/camera/touch_camera.h"
#include "engine/scene/attributes.h"
#include "foundation/signals.h"
#include "world/view/map_manager.h"

namespace Game::Scripts {

void ScaleByCamZoom::Read(const Attributes& read) { read(_maxScale, "max-scale"); }

void ScaleByCamZoom::OnEnable() {
  UpdateScale();
  _cameraZoomSubscription.On(Signals::OnCameraZoom, [this](const OnCameraZoom& zoom) {
    UpdateScaleOutBound(zoom.size, zoom.sizeMin, zoom.sizeMax);
  });
}

void ScaleByCamZoom::UpdateScale() {
  // With no island the marker keeps its scale until a signal comes.
  if (MapManager::IsDestroy()) return;
  const TouchCamera& camera = *MapManager::Instance()->touchCamera;
  UpdateScaleOutBound(camera.CamZoom(), camera.CamZoomMin, camera.CamZoomMax);
}

void ScaleByCamZoom::UpdateScaleOutBound(float size, float sizeMin, float sizeMax) {
  // In a range of 5 to 15, a zoom of 10 gives 0.5, and so a scale of 2 when the maximum is 3. An
  // empty range counts as 0, which avoids dividing by zero.
  const float share = sizeMax > sizeMin ? (size - sizeMin) / (sizeMax - sizeMin) : 0;
  GetNode().SetLocalScale(std::lerp(MIN_SCALE, _maxScale, share));
}

}  // namespace Game::Scripts
