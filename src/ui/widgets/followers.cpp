/*
 * Adjusts a node to the display or the camera's zoom. The safe area is compared again at each
 * LateUpdate, while the two zoom followers apply the current zoom when enabled and then follow
 * OnCameraZoom until disabled.
 */
#include "ui/widgets/followers.h"

#include "engine/camera/touch_camera.h"
#include "engine/render/view.h"
#include "engine/scene/attributes.h"
#include "foundation/signals.h"
#include "world/view/map_manager.h"

namespace Game::Scripts {

void SafeArea::Read(const Attributes& read) { read(ConformX, "conform-x"); }

void SafeArea::ApplySafeArea() {
  const Bounds safe = ConformX ? Screen::SafeArea() : Screen::Area();
  // On a screen 2400 wide with a safe span from 100 to 2340, the margins are 100 on the left and
  // 60 on the right.
  const Insets margin{.Left = safe.Min.x, .Right = Screen::Size().x - safe.Max.x};
  if (margin != GetRect().GetPlacement().Margin) GetRect().EditPlacement().Margin = margin;
}

void ScaleByCamZoom::Read(const Attributes& read) { read(_maxScale, "max-scale"); }

void ScaleByCamZoom::OnEnable() {
  // Applied at once, since the subscription only brings zooms signalled from now on.
  UpdateScale();
  _cameraZoomSubscription.On(Signals::OnCameraZoom, [this](const OnCameraZoom& zoom) {
    UpdateScaleOutBound(zoom.size, zoom.sizeMin, zoom.sizeMax);
  });
}

void ScaleByCamZoom::UpdateScale() {
  if (MapManager::IsDestroy()) return;
  const TouchCamera& camera = *MapManager::Instance()->touchCamera;
  UpdateScaleOutBound(camera.CamZoom(), camera.CamZoomMin, camera.CamZoomMax);
}

void ScaleByCamZoom::UpdateScaleOutBound(float size, float sizeMin, float sizeMax) {
  // A size of 6 between 4 and 12 gives 0.25, so a maximum scale of 3 yields 1.5. An empty zoom
  // range keeps the minimum scale.
  const float share = sizeMax > sizeMin ? (size - sizeMin) / (sizeMax - sizeMin) : 0;
  GetNode().SetLocalScale(std::lerp(MIN_SCALE, _maxScale, share));
}

void MoveupByCamZoom::OnEnable() {
  UpdateScale();
  _cameraZoomSubscription.On(Signals::OnCameraZoom,
                             [this](const OnCameraZoom& zoom) { Lift(zoom.size - zoom.sizeMin); });
}

void MoveupByCamZoom::UpdateScale() {
  if (const auto map = MapManager::Instance()) Lift(map->touchCamera->CamZoom() - map->touchCamera->CamZoomMin);
}

void MoveupByCamZoom::Lift(float zoomAboveMinimum) {
  // Keeps x and sets y afresh, so repeated calls don't add up: 4.6 above the minimum zoom gives 1
  // + 1.5 = 2.5.
  GetNode().SetLocalPosition({GetNode().LocalPosition().x, zoomAboveMinimum / DELTA_MOVE + DEFAULT_POSITION_Y});
}

}  // namespace Game::Scripts
