/*
 * Carries each touch from the input events to the building, obstacle, hint or character that it
 * means. A press notes the front building in _building, a long press lifts it after a reach test,
 * and lifting the finger drops it or lets it go; a tap is resolved apart from that, by
 * FindSelectAbleObject and then the Check method for the kind found. Reach tests are coroutines,
 * so the methods look again at their building or obstacle after the wait. The obstacle selected
 * last is held together with its generation, since its object is pooled and may come back as
 * another.
 */
#include "world/view/pick_item_controller.h"

#include "engine/camera/collider.h"
#include "engine/camera/touch_camera.h"
#include "engine/camera/touch_input.h"
#include "engine/camera/touch_picking.h"
#include "engine/render/view.h"
#include "engine/scene/binder.h"
#include "engine/time/clocks.h"
#include "foundation/math_utils.h"
#include "gamedata/obstacle_ids.h"
#include "gamedata/tile_ids.h"
#include "ui/shell_links.h"
#include "ui/ui_extension.h"
#include "ui/ui_manager.h"
#include "world/view/characters/character_hint.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/characters/work_target.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/hint_quest.h"
#include "world/view/island_links.h"
#include "world/view/map_manager.h"
#include "world/view/obstacle_signals.h"

namespace Game::Scripts::Manager {
namespace {

using Kind = SelectAbleObjectType;
using Character::WorkTarget;

// Shares of a long press: from the first its arrow grows, and at the second the building is lifted.
constexpr float CANCEL_SELECT_THRESHOLD = 0.5f;
constexpr float DRAG_THRESHOLD = 1;
// The middle share of the screen, along each axis, within which a dragged building does not scroll the camera.
constexpr float CentralBand = 0.9f;
// World units a second.
constexpr float EdgeScrollSpeed = 7;
// A direction's component counts as 0 up to the first of these, and as 1 from the second.
constexpr Vec2 MoveCamOffset{0.3f, 0.3f};

}  // namespace

void PickItemController::Bind(Binder& bind) {
  bind.Above(_map);
  bind(_characterHint, "character_hint");
  bind(_hintQuest, "quest_hint");
  _obstacleMarkers = IslandLinks::Get().MakeObstacleMarkers(bind, GetNode());
}

void PickItemController::OnCreate() {
  _subscriptions.On(Signals::FinishMoveBuilding, this, &PickItemController::OnFinishMoveBuilding);
  _subscriptions.On(Signals::ObstacleStateUpdate, this, &PickItemController::OnObstacleStateChangeHandler);
  _subscriptions.On(Signals::ClearHighLightObstacles, this, &PickItemController::ClearHighLightObstacles);
}

void PickItemController::OnStart() {
  _map->touchInput->FingerDown.Add(*this, &PickItemController::OnFingerDown);
  _map->touchInput->Click.Add(*this, &PickItemController::OnInputClick);
  _map->touchInput->LongTapProgress.Add(*this, &PickItemController::OnLongTapProgress);
  _map->touchInput->FingerUp.Add(*this, &PickItemController::OnFingerUp);
  _map->touchPicking->PickableMoved.Add(*this, &PickItemController::OnPickableTransformMoved);
}

bool PickItemController::IsVisibleOnScreen(const Node& node) {
  const Vec2 half = Screen::Size() / 2.0f;
  // Measured from the middle of the screen: at 1000 by 600 a node at (990, 300) is 490 from the
  // middle, under the half of 500, and so visible. One exactly on the edge is not.
  return glm::all(glm::lessThan(glm::abs(ViewCamera::Main().WorldToScreen(node.Position()) - half), half));
}

Vec2 PickItemController::ScreenToWorldPoint(Vec2 screenPosition) {
  return ViewCamera::Main().ScreenToWorld(screenPosition);
}

void PickItemController::SelectBuildingFromStore(IMapBuilding& building) { _building = building; }

Task<> PickItemController::SelectBuildingRecommend(Ref<IMapBuilding> building, int craftingId) {
  // It is the building already held that is asked, so with none held the call does nothing and
  // `building` is not taken up.
  if (_building && co_await _building->SelectCraftingRecommend(craftingId)) _building = building;
}

bool PickItemController::IsDraggingBuilding() const { return _building && _building->IsDragging(); }

bool PickItemController::CancelDrag() {
  if (!IsDraggingBuilding()) return false;
  _building->CancelDrag();
  return true;
}

bool PickItemController::CanAutoOpenModal(bool isCanOpenInTutorial) const {
  return !_map->focusCameraOnItem->isTransitionStarted && !UiExtension::IsShowingModal() && !IsDraggingBuilding() &&
         (isCanOpenInTutorial || !ShellLinks::Get().IsTutorialShowing());
}

// The smallest MapDepth wins among all but characters, and a character is chosen when nothing else
// was hit. With an obstacle at depth 3, a building at depth 5 and a character under one point, the
// obstacle is returned.
Component* PickItemController::FindSelectAbleObject(Vec2 worldPoint) const {
  ISelectAbleObject* nearest = nullptr;
  ISelectAbleObject* character = nullptr;
  for (const Collider* hit : Collider::At(worldPoint)) {
    auto* object = hit->GetNode().GetInParents<ISelectAbleObject>();
    if (!object) continue;
    const Kind kind = object->GetSelectAbleObjectType();
    // During a drag all but buildings and their action buttons are passed over, so the tap reaches
    // what lies behind them.
    if (IsDraggingBuilding() && kind != Kind::ActionBuilding && kind != Kind::Building) continue;
    if (kind == Kind::Character) {
      if (!character) character = object;
    } else if (!nearest || object->MapDepth() < nearest->MapDepth()) {
      nearest = object;
    }
  }
  // The interface is not itself a Component, so this casts across to the object that implements
  // both; with nothing hit the result is null.
  return dynamic_cast<Component*>(nearest ? nearest : character);
}

void PickItemController::OnFingerDown(Vec2 screenPosition) {
  if (_map->focusCameraOnItem->isTransitionStarted || UiManager::Instance().Modals().IsInTransition()) return;
  if (IsDraggingBuilding()) {
    // A press anywhere takes hold of the lifted building again, and _building stays as it is.
    if (Pickable* pickable = _building->DragPickable()) _map->touchPicking->Select(*pickable);
    return;
  }

  // The one in front, which is also the one that a tap would choose.
  _building = nullptr;
  // A building counts here when it sits on the collider's own node, while the search for a tap
  // also climbs to the parents.
  for (const Collider* hit : Collider::At(ScreenToWorldPoint(screenPosition))) {
    auto* building = hit->GetNode().Get<IMapBuilding>();
    if (building && (!_building || building->MapDepth() < _building->MapDepth())) _building = building;
  }
}

void PickItemController::OnInputClick(Vec2 screenPosition) {
  if (_map->focusCameraOnItem->isTransitionStarted) return;
  const Vec2 point = ScreenToWorldPoint(screenPosition);
  Component* object = FindSelectAbleObject(point);
  // A Check method that answers false leaves the tap to the steps below, as if it had met nothing
  // selectable.
  if (object && OnFoundPickAbleObject(*object)) return;
  if (_building) return MoveBuildingToNewPosition(object, point);
  // The tutorial switches the main screen's taps off, so a tap on its quest column falls through to here; that one,
  // like one on open ground, must not send the family away from what the hand shows.
  if (ShellLinks::Get().IsTutorialShowing()) return;

  const auto held = HeldObstacle();
  // HeldObstacle is empty when the pooled object has since been used again, so a stale selection
  // is not called off on a newcomer.
  if (held && held->IsSelected()) held->OnDeselected();
  VodeMessenger::Publish(Signals::ClickOnMap, {Vec3(point, 0)});
}

void PickItemController::MoveBuildingToNewPosition(const Component* tapped, Vec2 worldPoint) {
  // A tap on open ground passes null, which differs from the lifted building and so moves it there
  // too.
  if (IsDraggingBuilding() && dynamic_cast<const IMapBuilding*>(tapped) != _building.Get()) {
    _building->MoveDragTo(worldPoint);
  }
}

void PickItemController::OnLongTapProgress(float progress) {
  if (!_building || IsDraggingBuilding() || UiExtension::IsShowingModal() || ShellLinks::Get().IsTutorialShowing())
    return;
  if (progress >= DRAG_THRESHOLD) {
    LiftBuilding(_building).Forget();
  } else if (progress > CANCEL_SELECT_THRESHOLD) {
    _building->OnLongTap(progress);
  }
}

Task<> PickItemController::LiftBuilding(Ref<IMapBuilding> building) {
  const bool isReachable = co_await CheckReach(building);
  // The building may have been removed while the search ran.
  if (!building) co_return;
  // -1 takes the place of a finished press when nobody can reach the building.
  building->OnLongTap(isReachable ? DRAG_THRESHOLD : -1);
  // The finger may have been lifted during the search.
  if (building && building->IsDragging()) _building = building;
}

void PickItemController::OnFingerUp() {
  // A dropped building stays in _building, so that later touches can go on moving it;
  // OnFinishMoveBuilding lets it go.
  if (IsDraggingBuilding()) return _building->DropDrag();
  // The field is emptied before the call, so code that runs inside OnFingerUp finds no building
  // held.
  if (const auto building = std::exchange(_building, nullptr)) building->OnFingerUp();
}

void PickItemController::OnPickableTransformMoved() {
  const Vec2 half = Screen::Size() / 2.0f;
  const Vec2 offset = _map->touchInput->Position() - half;
  // On a screen of 1000 by 600 this is within 450 of the middle across and 270 up or down.
  const bool isCentral = glm::all(glm::lessThanEqual(glm::abs(offset), half * CentralBand));
  if (IsDraggingBuilding()) _building->UpdateDragPosition(isCentral);
  // Leaving here also keeps a zero offset, the exact middle of the screen, away from normalize
  // below.
  if (isCentral) return;

  // Both limits are 0.3, so each axis scrolls fully or not at all: a direction of (0.98, 0.2)
  // becomes (1, 0), and (0.7, 0.7) becomes (1, 1).
  const Vec2 direction =
      Utilities::MathUtils::Round(Vec3(glm::normalize(offset), 0), MoveCamOffset.x, MoveCamOffset.y, 0);
  TouchCamera& camera = *_map->touchCamera;
  // Scaled by the frame's time, so the speed does not hang on the frame rate: a frame of 1/60
  // second moves about 0.12 units along an axis.
  camera.SetPosition(camera.Position() + direction * EdgeScrollSpeed * FrameClock::DeltaTime());
}

void PickItemController::OnFinishMoveBuilding() {
  // Let go before the signal, because CanAutoOpenModal refuses as long as a held building is being
  // dragged.
  _building = nullptr;
  VodeMessenger::Publish(Signals::AutoOpenModal, false);
}

bool PickItemController::OnFoundPickAbleObject(Component& object) {
  // The cast to a reference throws for a component without the interface, so callers pass what
  // FindSelectAbleObject returned. The cases below dereference what they look up, so an object
  // that reports one of these kinds must carry the matching interface on its own node.
  const Kind kind = dynamic_cast<ISelectAbleObject&>(object).GetSelectAbleObjectType();
  switch (kind) {
    case Kind::ActionBuilding: return CheckActionBuilding(*object.GetNode().Get<IMapBuildingAction>());
    case Kind::HintObstacle: return CheckHintObstacle(object);
    case Kind::Obstacle: return CheckObstacle(*object.GetNode().Get<IMapObstacle>());
    case Kind::Building: return CheckBuilding(object);
    case Kind::Animal:
    case Kind::Character:
      VodeMessenger::Publish(Signals::PickCharacter, {object.GetNode(), kind == Kind::Animal});
      return true;
    default: return false;
  }
}

bool PickItemController::CheckActionBuilding(IMapBuildingAction& action) {
  if (!IslandLinks::Get().IsTutorialPick(action.Id(), nullptr, action.AdvancesTutorial())) return false;
  // While a building is lifted, the buttons of the others take the tap without acting on it.
  if (!IsDraggingBuilding() || action.Owner() == _building.Get()) action.OnClick().Forget();
  return true;
}

bool PickItemController::CheckHintObstacle(Component& hint) {
  if (!_obstacleMarkers || !IslandLinks::Get().IsTutorialPick(0, _obstacleMarkers->HintTargetOf(hint), false)) {
    return false;
  }
  // The flag spans this one call and is cleared straight after, so a later selection made by code
  // does not pass for a tap.
  _isSelectingByTap = true;
  _obstacleMarkers->SelectHint(hint);
  _isSelectingByTap = false;
  return true;
}

bool PickItemController::CheckObstacle(IMapObstacle& obstacle) {
  if (!IslandLinks::Get().IsTutorialPick(0, &obstacle, false)) {
    obstacle.ShowScaleEffect();
  } else if (obstacle.IsExploiting()) {
    // An obstacle already being worked on is told directly, without a reach test and without
    // becoming the held one.
    obstacle.OnSelected(true, nullptr);
  } else if (ObstacleUtils::IsDynamiteOnMap(obstacle.WorkKind())) {
    PickDynamite(obstacle).Forget();
  } else {
    PickObstacle(obstacle, true).Forget();
  }
  return true;
}

// A tap can open a building only while _building still holds it from the press. OnFingerUp empties
// that field, so the click has to be handled before the finger-up.
bool PickItemController::CheckBuilding(const Component& building) {
  // While a building is lifted the windows take no touch, so a tap on another building moves the lifted one there,
  // one on the lifted building does nothing, and neither opens a window that could not be touched.
  if (!_building || IsDraggingBuilding()) return false;
  // The tap must end on the building where the press began; a tap that slid to another is taken
  // and does nothing.
  if (dynamic_cast<const IMapBuilding*>(&building) == _building.Get() &&
      IslandLinks::Get().IsTutorialPick(_building->BuildingId(), nullptr, false)) {
    PickBuilding(_building).Forget();
  }
  return true;
}

Task<bool> PickItemController::CheckReach(Ref<IMapBuilding> building) {
  const auto answer = co_await _map->characterMgr->CheckReachAbility(building->BuildingId(), building->BuildingCell());
  if (building && !answer.reachable) building->ShowCantReach(answer.character);
  // True promises both that somebody can get there and that the building still exists, so
  // PickBuilding may use it without a further test.
  co_return answer.reachable&& building;
}

Task<> PickItemController::PickBuilding(Ref<IMapBuilding> building) {
  if (co_await CheckReach(building)) building->Select().Forget();
}

Ref<IMapObstacle> PickItemController::HeldObstacle() const {
  // An obstacle held at generation 3 whose object is now at another generation counts as none at
  // all.
  return _obstacle && _obstacle->GetLife()->Generation == _obstacleGeneration ? _obstacle : nullptr;
}

void PickItemController::ReleaseHeldObstacle(const Ref<IMapObstacle>& next) {
  // Work under way is not cancelled by selecting something else, nor is an obstacle cancelled in
  // favour of itself.
  if (const auto held = HeldObstacle(); held && held != next && !held->IsExploiting()) held->CancelExploit();
}

void PickItemController::HoldObstacle(IMapObstacle& obstacle) {
  // Another may have been selected during the reach test.
  ReleaseHeldObstacle(obstacle);
  // Reference and generation are set together, since HeldObstacle trusts the one only if the other
  // matches.
  _obstacle = obstacle;
  _obstacleGeneration = obstacle.GetLife()->Generation;
}

Task<> PickItemController::PickObstacle(Ref<IMapObstacle> obstacle, bool isTapped) {
  if (!obstacle || !obstacle->IsOnIsland()) co_return;
  // The earlier selection is given up before the reach test, even if this obstacle then turns out
  // to be out of reach.
  ReleaseHeldObstacle(obstacle);

  Character::CheckReachAbilityData answer{.reachable = true};
  // Baskets and dynamite need nobody to walk to them.
  if (obstacle->WorkKind() <= TileType::BASKET) {
    answer = co_await _map->characterMgr->CheckReachObstacleAbility(obstacle, true);
    // The obstacle may have been cleared during the wait, and must then be neither held nor
    // selected.
    if (!obstacle->IsOnIsland()) co_return;
  }
  // One out of reach is still told of the tap below, but does not become the held obstacle.
  if (answer.reachable) HoldObstacle(*obstacle);
  // Set after the wait and not before it, so that a selection made meanwhile is not taken for the
  // player's tap.
  _isSelectingByTap = isTapped;
  obstacle->OnSelected(answer.reachable, answer.character);
  _isSelectingByTap = false;
}

Task<> PickItemController::PickDynamite(Ref<IMapObstacle> dynamite) {
  const std::vector<Ref<WorkTarget>> blast = ObstaclesInBlast(dynamite->WorkKind(), dynamite->WorkCell());
  // A blast that would clear nothing leaves the tap without any answer from the dynamite.
  if (blast.empty()) co_return;
  for (const auto& obstacle : blast) {
    const auto answer = co_await _map->characterMgr->CheckReachObstacleAbility(obstacle, true);
    // One reachable obstacle is enough, and the search stops there: if the second of three can be
    // reached, the third is not tested. The dynamite itself is what gets selected.
    if (answer.reachable) co_return co_await PickObstacle(dynamite, true);
  }
  dynamite->OnSelected(false, nullptr);
}

}  // namespace Game::Scripts::Manager
