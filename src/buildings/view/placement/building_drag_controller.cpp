/*
 * Keeps two positions apart while a building is dragged: that of its node, which moves freely, and
 * DragPos, the cell it would occupy. After Initialize and StartDrag, each move ends in
 * UpdateDragCell, which shifts the footprint tiles and, if asked, starts a check whose verdict
 * switches the confirm button. SnapToTileMap makes the result final by writing DragPos into the
 * building's TileMapPos. The lift and the setting down share _move, so a method that places the
 * node kills that tween first.
 */
#include "buildings/view/placement/building_drag_controller.h"

#include "buildings/view/building.h"
#include "buildings/view/building_visual.h"
#include "buildings/view/placement/building_ui_controller.h"
#include "buildings/view/placement/hint_building_area.h"
#include "engine/scene/binder.h"
#include "gamedata/building_ids.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts::Buildings {
namespace {

using Map::MapUtils::CellToWorldPosition;

// How far a dragged building is lifted above its cell.
constexpr Vec2 s_dragOffset{0, 0.25f};
constexpr float LiftSeconds = 0.15f;

}  // namespace

void BuildingDragController::Bind(Binder& bind) { bind(hintArea); }

void BuildingDragController::Initialize(Building& building) {
  _building = building;
  hintArea->Initialize(building);
  ToOriginalPosition();
}

void BuildingDragController::StartDrag() {
  hintArea->SetHintArea();
  _building->buildingVisual->SetDragLayer();
  ToOriginalPosition();
  PlayDragAnimation();
}

void BuildingDragController::PlayDragAnimation() {
  const Vec2 center = CellToWorldPosition(_building->TileMapPos);
  _move.Kill();
  _building->SetWorldPosition(center);
  _building->ShowScaleEffect(true);
  _move = Tween::MoveInWorld(_building->GetNode(), center + s_dragOffset, LiftSeconds);
}

void BuildingDragController::StopDrag() {
  hintArea->ReleaseBuildingAreas();
  _building->uiController->ShowConfirmUI(false);
}

bool BuildingDragController::IsDragValid() const { return hintArea->IsAllAreasValid; }

void BuildingDragController::UpdateDragPosition(bool checkValidity) {
  // While it is being lifted, it is not yet the whole offset above its cell.
  const Vec2 ground = _building->GetNode().Position() - s_dragOffset;
  // At the start of the lift the node is still at the cell's centre, so taking off the full 0.25
  // would test a point below it, perhaps in another cell. DragPos is therefore kept until the
  // tween ends.
  UpdateDragCell(_move.IsPlaying() ? DragPos : Map::MapUtils::WorldToCell(ground), checkValidity);
}

void BuildingDragController::UpdateDragCell(Cell cell, bool checkValidity) {
  // Both comparisons are needed. If A was checked and the building then went to B without a check,
  // going back to A must still move the tiles, and a later call for B must still check it.
  if (_building->State != BuildingState::DRAGGING || (cell == _lastCheckPos && cell == DragPos)) return;
  DragPos = cell;
  hintArea->UpdateAreasPosition(cell);
  if (!checkValidity) return;

  _building->UpdateDragPosition(cell);
  hintArea->UpdateAreasState(cell, [self = Ref<BuildingDragController>(this), cell](bool isValid) {
    // The verdict can come after the drag has ended or the controller is gone, and must not touch
    // the buttons then.
    if (!self || self->_building->State != BuildingState::DRAGGING) return;
    self->_building->uiController->ShowConfirmUI(isValid);
    self->_lastCheckPos = cell;
  });
}

void BuildingDragController::FollowFinger() {
  _move.Kill();
  _building->SetWorldPosition(_building->GetNode().Position());
}

void BuildingDragController::MoveToNewPosition(Vec2 worldPosition) {
  // The tween has to be killed before UpdateDragPosition, which would keep the old cell while it
  // is playing.
  _move.Kill();
  _building->SetWorldPosition(worldPosition + s_dragOffset);
  UpdateDragPosition(true);
}

void BuildingDragController::SnapToTileMap(bool useTween) {
  _building->TileMapPos = DragPos;
  const Vec2 target = CellToWorldPosition(DragPos);
  _move.Kill();
  if (!useTween) return _building->SetWorldPosition(target);

  _building->ShowScaleEffect(false);
  _move = Tween::MoveInWorld(_building->GetNode(), target, LiftSeconds).OnComplete([building = _building] {
    // It is sorted by its height, which only now is the final one.
    building->buildingVisual->UpdateLayer();
  });
}

void BuildingDragController::ToOriginalPosition() { DragPos = _building->TileMapPos; }

}  // namespace Game::Scripts::Buildings
