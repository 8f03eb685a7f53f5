/*
 * Gives the buildings of the map their common setup, camera moves and small scale effects.
 * Initialize stores the identity and the visual's resting place, then lets the derived class
 * subscribe to its messages. The camera methods all work on the one focus component of MapManager,
 * so a later call changes what an earlier one set.
 */
#include "buildings/view/base_building.h"

#include "buildings/view/building_visual.h"
#include "buildings/view/placement/building_drag_controller.h"
#include "buildings/view/placement/building_ui_controller.h"
#include "engine/camera/touch_camera.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "world/domain/tile_rules.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/hint_quest.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Buildings {

void BaseBuilding::Bind(Binder& bind) {
  bind(buildingVisual, "visual");
  bind.Optional(dragController);
  bind.Optional(uiController);
  bind.Optional(pickable);
}

void BaseBuilding::Initialize(int id, Cell cell) {
  Id = id;
  TileMapPos = cell;
  // Taken before any drag can lift the visual, since SetFreeState puts it back here.
  buildingFreePosition = buildingVisual->GetNode().LocalPosition();
  InitSubscriber();
}

float BaseBuilding::MapDepth() const { return buildingVisual->Position().y; }

bool BaseBuilding::IsBuildable(Cell cell) const { return TileUtils::IsBuildable(cell); }

Task<> BaseBuilding::Focus(float transitionDuration, bool isZoom) {
  const auto map = MapManager::Instance();
  const Vec2 target = buildingVisual->PivotPosition();
  const float zoom = isZoom ? map->touchCamera->CamZoomMin : map->touchCamera->CamZoom();
  // Asked before the camera is told to move, so that it tells where the camera was. If it is
  // already there, the wait is skipped; without zoom the wait always takes place.
  const bool isThere = isZoom && map->focusCameraOnItem->IsAt(target, zoom);
  map->focusCameraOnItem->transitionDuration = transitionDuration;
  map->focusCameraOnItem->FocusCameraOnTarget(target, zoom);
  if (!isThere) co_await Delay(transitionDuration);
}

void BaseBuilding::UnFocus() { MapManager::Instance()->focusCameraOnItem->ZoomOutBackToPreviousValue(); }

void BaseBuilding::ShowHintQuest() {
  MapManager::Instance()->pickItemController->GetHintQuest().Show(buildingVisual->PivotPosition());
}

void BaseBuilding::ShowScaleEffect(bool isScaleUp) { Pop(GetNode(), isScaleUp ? 1.25f : 0.9f).Forget(); }

void BaseBuilding::ScaleOnUpgrade() {
  // The squash to half height applies at once, so the building is already flat during the short
  // delay before the tween.
  GetNode().SetLocalScale({1, 0.5f});
  Tween::Scale(GetNode(), 1, 0.2f).Eased(Ease::InOutBack).After(0.06f);
}

}  // namespace Game::Scripts::Buildings
