/*
 * Decides which action buttons of a building are on screen and turns a long tap into a move. At
 * home, OnLongTap takes an idle building to LONG_TAP and, at full progress, starts the drag, while
 * OnFingerUp undoes a tap that stopped short.
 */
#include "buildings/view/placement/building_ui_controller.h"

#include "buildings/view/building.h"
#include "buildings/view/building_action.h"
#include "buildings/view/placement/building_cancel_action.h"
#include "buildings/view/placement/building_confirm_action.h"
#include "buildings/view/placement/building_return_action.h"
#include "engine/scene/binder.h"
#include "gamedata/building_ids.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts::Buildings {
namespace {

bool IsAtHome() { return Map::MapUtils::IsHomeMap(Map::CurrentIsland::Id()); }

}  // namespace

void BuildingUIController::Bind(Binder& bind) {
  bind(confirmAction, "action_confirm");
  bind(cancelAction, "action_cancel");
  bind(returnAction, "action_return");
  bind(_arrow, "move_arrow");
}

void BuildingUIController::Initialize(Building& building) {
  _building = building;
  confirmAction->Initialize(building);
  cancelAction->Initialize(building);
  returnAction->Initialize(building);
}

void BuildingUIController::ShowUI(bool isShow) {
  // Only showing takes this way out. ShowUI(false) goes on to hide all three buttons on whichever
  // island the player is.
  if (isShow && !IsAtHome() && BuildingUtils::IsDecoratorBuilding(_building->Id)) return returnAction->Show();
  for (BuildingAction* action :
       std::initializer_list<BuildingAction*>{&*confirmAction, &*cancelAction, &*returnAction}) {
    isShow ? action->Show() : action->Hide();
  }
  if (isShow) {
    // The verdict of an earlier drag may have left the button disabled, so each showing starts
    // with it enabled.
    confirmAction->EnableAction();
    TutorialManager::PointToConfirmBuilding(confirmAction->GetNode());
  }
  _arrow->SetActive(false);
}

void BuildingUIController::ShowConfirmUI(bool isShow) {
  TutorialManager::PublishTutorial(TutorialEvent::ShowHandOnConfirmBuilding, isShow);
  isShow ? confirmAction->EnableAction() : confirmAction->DisableAction();
}

void BuildingUIController::CancelAction() { cancelAction->OnClick().Forget(); }

void BuildingUIController::OnLongTap(float progress) {
  if (!IsAtHome()) return;
  if (_building->State == BuildingState::LONG_TAP) {
    _arrow->SetLocalScale(progress);
    // Progress is also the arrow's scale: 0.5 draws it at half size, and 1 starts the drag. An
    // idle building first has to pass through the branch below, so the drag begins on a later call
    // at the earliest.
    if (progress >= 1) _building->StartDragOwnBuilding();
  } else if (_building->State == BuildingState::IDLE) {
    if (_building->IsCanLongTap()) _building->SetBuildingState(BuildingState::LONG_TAP);
    _arrow->SetActive(true);
    _arrow->SetLocalScale(progress);
  }
}

void BuildingUIController::OnFingerUp() {
  // Lifting the finger does not end a drag, which waits for a button. Freeing the building here
  // would break it off between two moves.
  if (!IsAtHome() || _building->State == BuildingState::DRAGGING) return;
  CancelHintMove();
  if (!_building->IsCanLongTap()) return;
  _building->SetFreeState();
  _building->ReleaseUISystem();
}

}  // namespace Game::Scripts::Buildings
