/*
 * Takes a character from an order to a finished job. OnClickMap starts a search in the agent,
 * which reports to OnPathFounded, and a path that was asked for goes on to the state machine.
 * OnReachDestination then chooses between work and idling. While TargetObstacle is set the
 * character counts as busy, so it can't be poked and does not wander; DropTarget and
 * OnFinishJobState clear it.
 */
#include "world/view/characters/character.h"

#include "engine/core/random.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "foundation/signals.h"
#include "world/view/characters/ai_tycoon.h"
#include "world/view/characters/character_anima.h"
#include "world/view/characters/character_hint.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/characters/state_machine.h"
#include "world/view/characters/work_target.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Character {

void Character::Read(const Attributes& read) {
  read(WalkVelocity, "walk-velocity");
  read(RunVelocity, "run-velocity");
}

void Character::Bind(Binder& bind) {
  bind(Anima);
  bind(StateMachine);
  bind(AStarAi);
}

void Character::OnPicked() {
  if (CanMove()) StateMachine->OnPoke();
}

bool Character::CanMove() const { return !TargetObstacle && StateMachine->CanMove() && CanControl(); }

void Character::OnAwake() {
  AStarAi->OnPathComplete = [this](bool isError) { OnPathFounded(isError); };
  StateMachine->Init(*this);
}

void Character::OnSpawned() { StateMachine->OnSpawned(); }

void Character::OnUpdate(float deltaTime) {
  // On the way to a job the target is given up when the obstacle is no longer being exploited or
  // no way is left. A pending search counts as a way, or a target could be lost before its first
  // path is found.
  if (TargetObstacle && StateMachine->CurrentStateId() != StateId::JOB) {
    const bool hasWay = AStarAi->HasPath() || AStarAi->IsPathPending();
    if (!hasWay || !TargetObstacle->IsExploiting()) DropTarget();
  }
  StateMachine->OnUpdate(deltaTime);
}

void Character::OnClickMap(Vec2 pos, bool isOrderMove) {
  _isOrderMove = isOrderMove;
  MoveToPosition(pos, false);
}

void Character::MoveToPosition(Vec2 pos, bool forceMove) {
  SetDest(pos);
  _forceMove = forceMove;
}

void Character::MoveToRandomPositionNearby(float range, bool isOrderMove) {
  if (TargetObstacle || AStarAi->IsPathPending()) return;
  // The point lies in a square, not a circle: a range of 3 allows up to 3 units on each axis, so a
  // corner is about 4.2 away.
  const float x = Random::Range(-range, range);
  const float y = Random::Range(-range, range);
  OnClickMap(WanderCenter() + Vec2(x, y), isOrderMove);
}

void Character::SetDest(Vec2 destination) {
  AStarAi->SearchPath(destination);
  _bySearchDest = true;
}

void Character::OnPathFounded(bool isError) {
  // Both flags are taken and reset at once, so that they count for one result only. A later path
  // that the agent plans by itself then just updates the confirmed destination, without a new move
  // in the state machine.
  const bool wasOrder = std::exchange(_isOrderMove, false);
  const bool wasAsked = std::exchange(_bySearchDest, false);
  if (!isError) {
    _confirmedDest = AStarAi->Destination();
    if (wasAsked) StateMachine->MoveToPosition(_confirmedDest, AStarAi->GetNodeCount(), _forceMove);
    return;
  }
  if (!wasOrder) return;

  CannotFindPath(AStarAi->Destination());
  // A failed order sends a character who is still under way back to its last confirmed
  // destination. That search is not an order, so if it fails too, the check above ends it without
  // another message.
  if (AStarAi->HasPath() && !AStarAi->HasReachedEndOfPath()) SetDest(_confirmedDest);
  if (TargetObstacle && StateMachine->CurrentStateId() != StateId::JOB) DropTarget();
}

void Character::DropTarget() {
  // Needs a target, which the callers check. The field is emptied before CancelExploit runs, so
  // the character no longer holds the obstacle during that call.
  std::exchange(TargetObstacle, nullptr)->CancelExploit();
  VodeMessenger::Publish(Signals::CharacterDoneJob, Id);
}

void Character::TeleportNearbyDest() {
  AStarAi->Teleport(AStarAi->GetTeleportPosition());
  AStarAi->SyncNode();
}

void Character::TeleportToWorldPosition(Vec2 worldPosition) {
  AStarAi->Place(worldPosition);
  // The node must be moved before UpdateLayer, which takes the layer from the node's y.
  AStarAi->SyncNode();
  _confirmedDest = worldPosition;
  UpdateLayer();
}

void Character::ExploitObstacle(WorkTarget& obstacle, Vec2 posDest) {
  // Sent as an order, so that a failed search is shown to the player and the target dropped.
  TargetObstacle = obstacle;
  OnClickMap(posDest, true);
}

void Character::OnReachDestination() { StateMachine->SwitchState(TargetObstacle ? StateId::JOB : StateId::IDLE); }

void Character::TriggerCollectObstacleMaterials() {
  if (TargetObstacle) TargetObstacle->TriggerCollectObstacleMaterials();
}

void Character::OnFinishJobState() {
  // The obstacle's task is not awaited: the character goes idle and reports the job done without
  // waiting for it to end.
  if (const auto obstacle = std::exchange(TargetObstacle, nullptr)) obstacle->OnFinishJobState().Forget();
  StateMachine->SwitchState(StateId::IDLE);
  VodeMessenger::Publish(Signals::CharacterDoneJob, Id);
}

void Character::SaveLocationOnMap() { VodeMessenger::Publish(Signals::UpdateCharacterPosition, Id); }

void Character::UpdateLayer() { Anima->UpdateLayer(); }

Task<> Character::Focus(float transitionDuration) {
  const auto focus = MapManager::Instance()->focusCameraOnItem;
  focus->transitionDuration = transitionDuration;
  focus->FocusCameraOnTarget(Position());
  // Lasts as long as the transition set above, so a caller that awaits this goes on after that
  // time.
  co_await Delay(transitionDuration);
}

void Character::UnFocus() { MapManager::Instance()->focusCameraOnItem->ZoomOutBackToPreviousValue(); }

void Character::CannotFindPath(Vec2 position) { UiExtension::ShowCharacterCantReach(this, nullptr, position); }

void NonMovableCharacter::OnClickMap(Vec2, bool) {
  Anima->FaceRandomSide();
  StateMachine->RestartIdle();
}

}  // namespace Game::Scripts::Character
