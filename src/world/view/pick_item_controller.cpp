#include "world/view/pick_item_controller.h"

#include "buildings/view/building.h"
#include "buildings/view/building_visual.h"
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
#include "obstacles/domain/dynamite_service.h"
#include "obstacles/view/obstacle.h"
#include "world/domain/current_island.h"
#include "world/view/characters/character_hint.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Manager {
namespace {

using Buildings::Building;
using Kind = SelectAbleObjectType;
using Obstacles::Obstacle;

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
}

void PickItemController::OnCreate() {
  _subscriptions.On(Signals::FinishMoveBuilding, this, &PickItemController::OnFinishMoveBuilding);
}

void PickItemController::OnStart() {
  _map->touchInput->FingerDown.Add(*this, &PickItemController::OnFingerDown);
  _map->touchInput->Click.Add(*this, &PickItemController::OnInputClick);
  _map->touchInput->FingerUp.Add(*this, &PickItemController::OnFingerUp);
  _map->touchPicking->PickableMoved.Add(*this, &PickItemController::OnPickableTransformMoved);
}

void PickItemController::Destroy() { _characterHint->Hide(); }

Character::CharacterHint& PickItemController::GetCharacterHint() const { return *_characterHint; }

bool PickItemController::IsVisibleOnScreen(const Node& node) {
  const Vec2 half = Screen::Size() / 2.0f;
  return glm::all(glm::lessThan(glm::abs(ViewCamera::Main().WorldToScreen(node.Position()) - half), half));
}

Vec2 PickItemController::ScreenToWorldPoint(Vec2 screenPosition) {
  return ViewCamera::Main().ScreenToWorld(screenPosition);
}

void PickItemController::SelectBuildingFromStore(Building& building) { _building = building; }

bool PickItemController::IsDraggingBuilding() const {
  return _building && _building->State == Buildings::BuildingState::DRAGGING;
}

bool PickItemController::CanAutoOpenModal([[maybe_unused]] bool isCanOpenInTutorial) const {
  return !_map->focusCameraOnItem->isTransitionStarted && !IsDraggingBuilding();
}

Component* PickItemController::FindSelectAbleObject(Vec2 worldPoint) const {
  ISelectAbleObject* nearest = nullptr;
  ISelectAbleObject* character = nullptr;
  for (const Collider* hit : Collider::At(worldPoint)) {
    auto* object = hit->GetNode().GetInParents<ISelectAbleObject>();
    if (!object) continue;
    const Kind kind = object->GetSelectAbleObjectType();
    if (IsDraggingBuilding() && kind != Kind::ActionBuilding && kind != Kind::Building) continue;
    if (kind == Kind::Character) {
      if (!character) character = object;
    } else if (!nearest || object->MapDepth() < nearest->MapDepth()) {
      nearest = object;
    }
  }
  return dynamic_cast<Component*>(nearest ? nearest : character);
}

void PickItemController::OnFingerDown(Vec2 screenPosition) {
  if (_map->focusCameraOnItem->isTransitionStarted) return;
  if (IsDraggingBuilding()) {
    if (auto* pickable = _building->GetNode().Get<Pickable>()) _map->touchPicking->Select(*pickable);
    return;
  }

  // The one in front, which is also the one that a tap would choose.
  _building = nullptr;
  for (const Collider* hit : Collider::At(ScreenToWorldPoint(screenPosition))) {
    auto* building = hit->GetNode().Get<Building>();
    if (building && (!_building || building->MapDepth() < _building->MapDepth())) _building = building;
  }
}

void PickItemController::OnInputClick(Vec2 screenPosition) {
  if (_map->focusCameraOnItem->isTransitionStarted) return;
  const Vec2 point = ScreenToWorldPoint(screenPosition);
  Component* object = FindSelectAbleObject(point);
  if ((object && OnFoundPickAbleObject(*object)) || _building) return;

  const auto held = HeldObstacle();
  if (held && held->ObstacleState == Obstacles::ObstacleState::Selected) held->OnDeselected();
  VodeMessenger::Publish(Signals::ClickOnMap, {Vec3(point, 0)});
}

void PickItemController::OnFingerUp() {
  if (!IsDraggingBuilding()) _building = nullptr;
}

void PickItemController::OnPickableTransformMoved() {
  const Vec2 half = Screen::Size() / 2.0f;
  const Vec2 offset = _map->touchInput->Position() - half;
  if (glm::all(glm::lessThanEqual(glm::abs(offset), half * CentralBand))) return;

  const Vec2 direction =
      Utilities::MathUtils::Round(Vec3(glm::normalize(offset), 0), MoveCamOffset.x, MoveCamOffset.y, 0);
  TouchCamera& camera = *_map->touchCamera;
  camera.SetPosition(camera.Position() + direction * EdgeScrollSpeed * FrameClock::DeltaTime());
}

void PickItemController::OnFinishMoveBuilding() {
  _building = nullptr;
  VodeMessenger::Publish(Signals::AutoOpenModal, false);
}

bool PickItemController::OnFoundPickAbleObject(Component& object) {
  const Kind kind = dynamic_cast<ISelectAbleObject&>(object).GetSelectAbleObjectType();
  switch (kind) {
    case Kind::Obstacle: return CheckObstacle(dynamic_cast<Obstacle&>(object));
    case Kind::Building: return CheckBuilding(object);
    case Kind::Animal:
    case Kind::Character:
      VodeMessenger::Publish(Signals::PickCharacter, {object.GetNode(), kind == Kind::Animal});
      return true;
    default: return false;
  }
}

bool PickItemController::CheckObstacle(Obstacle& obstacle) {
  if (obstacle.IsExploiting()) {
    obstacle.OnSelected(true, nullptr).Forget();
  } else if (ObstacleUtils::IsDynamiteOnMap(obstacle.Id)) {
    PickDynamite(obstacle).Forget();
  } else {
    PickObstacle(obstacle).Forget();
  }
  return true;
}

bool PickItemController::CheckBuilding(const Component& building) {
  if (!_building || IsDraggingBuilding()) return false;
  if (&building == _building.Get()) PickBuilding(_building).Forget();
  return true;
}

Task<bool> PickItemController::CheckReach(Ref<Building> building) {
  const auto answer = co_await _map->characterMgr->CheckReachAbility(building->Id, building->TileMapPos);
  if (building && !answer.reachable) {
    building->ShowScaleEffect(true);
    UiExtension::ShowCharacterCantReach(answer.character, &building->GetNode(),
                                        building->buildingVisual->PivotPosition());
  }
  co_return building&& answer.reachable;
}

Task<> PickItemController::PickBuilding(Ref<Building> building) {
  if (co_await CheckReach(building)) building->Select().Forget();
}

Ref<Obstacle> PickItemController::HeldObstacle() const {
  return _obstacle && _obstacle->Generation() == _obstacleGeneration ? _obstacle : nullptr;
}

void PickItemController::HoldObstacle(Obstacle& obstacle) {
  _obstacle = obstacle;
  _obstacleGeneration = obstacle.Generation();
}

Task<> PickItemController::PickObstacle(Ref<Obstacle> obstacle) {
  if (!obstacle || !obstacle->IsActiveAndEnabled()) co_return;
  if (const auto held = HeldObstacle(); held && held != obstacle && !held->IsExploiting()) held->CancelExploit();

  Character::CheckReachAbilityData answer{.reachable = true};
  // Baskets and dynamite need nobody to walk to them.
  if (obstacle->Id <= TileType::BASKET) {
    answer = co_await _map->characterMgr->CheckReachObstacleAbility(obstacle, true);
    if (!obstacle->IsActiveAndEnabled()) co_return;
  }
  if (answer.reachable) HoldObstacle(*obstacle);
  obstacle->OnSelected(answer.reachable, answer.character).Forget();
}

Task<> PickItemController::PickDynamite(Ref<Obstacle> dynamite) {
  const auto* row = VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(dynamite->Id);
  if (!row) co_return;
  const std::vector<Cell> blast = Singleton::Of<Item::DynamiteService>()
                                      .CalculateExplodeTile(Map::CurrentIsland::Id(), dynamite->tileMapPos, row->energy)
                                      .Obstacles.Keys();
  if (blast.empty()) co_return;

  for (const Cell cell : blast) {
    const auto obstacle = _map->ObstaclesInMap.GetObject(cell);
    if (obstacle && (co_await _map->characterMgr->CheckReachObstacleAbility(obstacle, true)).reachable) {
      co_return co_await PickObstacle(dynamite);
    }
  }
  dynamite->OnSelected(false, nullptr).Forget();
}

}  // namespace Game::Scripts::Manager
