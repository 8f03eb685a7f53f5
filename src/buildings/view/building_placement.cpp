// Dragging a preview into place, and moving a building that the player owns.
#include "buildings/view/building.h"
#include "buildings/view/building_visual.h"
#include "buildings/view/crafting_icons.h"
#include "buildings/view/placement/building_drag_controller.h"
#include "buildings/view/placement/building_ui_controller.h"
#include "engine/camera/touch_camera.h"
#include "engine/ui/event_system.h"
#include "foundation/signals.h"
#include "world/view/characters/character_hint.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;

// The camera's move is not awaited: the drag is already running while the view glides to the
// preview.
void Building::InitializeDragging() {
  StartDragging();
  Focus(FocusSeconds, false).Forget();
}

void Building::StartDragOwnBuilding() {
  // Only asks. The drag begins in OnStartMoveBuilding, once the request has been accepted for this
  // cell.
  VodeMessenger::PublishInbound(BuildingStartMoveInbound{.Position = TileMapPos});
}

void Building::OnStartMoveBuilding(const BuildingStartMoveOutbound& result) {
  if (result.IsSuccess() && StandsOn(result.Position)) StartDragging();
}

// Both a new preview and an accepted move begin here.
void Building::StartDragging() {
  State = BuildingState::DRAGGING;
  _worldCraftingIconSpawner->SetActiveVisual(false);
  MapManager::Instance()->touchPicking->Select(*pickable);
  // Stays off for the whole drag, so each way out has to switch it on again: ReleaseUISystem after
  // a construction or a finished or cancelled move, StopDragging when a preview is given up.
  EventSystem::Current().SetEnabled(false);
  dragController->StartDrag();
  uiController->ShowUI(true);
  VodeMessenger::Publish(Signals::HideUIGamePlay, false);
  dragController->UpdateDragCell(TileMapPos, true);
}

void Building::UpdateDragPosition(bool checkValidity) {
  // The building is moved first, so that the cell is then worked out from where the finger is now.
  dragController->FollowFinger();
  dragController->UpdateDragPosition(checkValidity);
}

void Building::MoveDragTo(Vec2 worldPoint) { dragController->MoveToNewPosition(worldPoint); }

void Building::DropDrag() { dragController->UpdateDragPosition(true); }

void Building::CancelDrag() { uiController->CancelAction(); }

void Building::ShowCantReach(const Ref<Character::Character>& character) {
  ShowScaleEffect(true);
  UiExtension::ShowCharacterCantReach(character, &GetNode(), buildingVisual->PivotPosition());
}

void Building::SetWorldPosition(Vec2 position) {
  GetNode().SetPosition(MapManager::Instance()->touchCamera->ClampToBoundary(position));
}

bool Building::IsOwnConstruction(const BuildingConstructOutbound& result) const {
  // A preview has no record to be recognised by, so the cell it is dragged over has to match the
  // one in the result.
  return result.IsSuccess() && result.Position == dragController->DragPos;
}

void Building::OnConstructBuilding(const BuildingConstructOutbound& result) {
  if (!IsOwnConstruction(result)) return;
  ConstructBuildingSuccess();
  ReleaseUISystem();
  SetUpIcons();
}

void Building::ConstructBuildingSuccess() {
  IsOwned = true;
  // Has to come before Register, which files the building under its cell.
  dragController->SnapToTileMap(true);
  Register();
  SetFreeState();
  VodeMessenger::Publish(Signals::FinishMoveBuilding, true);
}

void Building::OnCompleteMoveBuilding(const BuildingCompleteMoveOutbound& result) {
  if (!result.IsSuccess() || State != BuildingState::DRAGGING || !StandsOn(result.OldPosition)) return;
  // Compared before the snap, while TileMapPos is still the old cell. Dragged from (4, 7) to (6,
  // 7), the building leaves the registry, snaps, and is entered again under (6, 7). Dropped back
  // on (4, 7), it keeps its entry and is only snapped.
  const bool isMoving = dragController->DragPos != TileMapPos;
  if (isMoving) Unregister();
  dragController->SnapToTileMap(true);
  if (isMoving) Register();
  FinishMove();
}

void Building::OnCancelMoveBuilding(const BuildingCancelMoveOutbound& result) {
  if (!result.IsSuccess() || !StandsOn(result.Position)) return;
  // The registry is left alone, because the building has stayed entered under its old cell during
  // the drag.
  dragController->ToOriginalPosition();
  dragController->SnapToTileMap(false);
  FinishMove();
}

// The signal makes the picking let go of the building, so a refused move, whose drag goes on, must not send it.
void Building::FinishMove() {
  SetFreeState();
  ReleaseUISystem();
  VodeMessenger::Publish(Signals::FinishMoveBuilding, true);
}

void Building::ReleaseUISystem() {
  VodeMessenger::Publish(Signals::ShowUIGamePlay, true);
  EventSystem::Current().SetEnabled(true);
  if (_worldCraftingIconSpawner) _worldCraftingIconSpawner->SetActiveVisual(true);
}

void Building::StopDragging() {
  // The picking has to let go while the building still exists; SelfDestroy therefore comes last.
  MapManager::Instance()->touchPicking->ClearSelection();
  EventSystem::Current().SetEnabled(true);
  VodeMessenger::Publish(Signals::ShowUIGamePlay, true);
  SelfDestroy();
}

}  // namespace Game::Scripts::Buildings
