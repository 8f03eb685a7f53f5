/*
 * Holds one object per state and passes control between them. Init creates the states, OnSpawned
 * enters the first, and a found path becomes walking, running or teleporting according to its
 * length and distance.
 */
#include "world/view/characters/state_machine.h"

#include "world/view/characters/character.h"
#include "world/view/characters/character_anima.h"

namespace Game::Scripts::Character {

void StateMachine::Init(Character& owner) {
  // Set before InitState, because every state is built with a reference to the character.
  character = owner;
  InitState();
}

void StateMachine::InitState() {
  DefineState<IdleState>(StateId::IDLE);
  DefineState<WalkState>(StateId::WALK);
  DefineState<RunState>(StateId::RUN);
  DefineState<JobState>(StateId::JOB);
  DefineState<RelaxState>(StateId::RELAX);
  DefineState<PokeState>(StateId::POKE);
  DefineState<TeleportState>(StateId::TELEPORT);
}

void StateMachine::SwitchState(StateId stateId) {
  const auto next = _stateDict.find(stateId);
  if (next == _stateDict.end() || next->second.get() == _currentState) return;
  if (_currentState) _currentState->Exit();
  // Id and pointer change before Enter, so a switch made inside Enter starts from the new state.
  _currentId = stateId;
  _currentState = next->second.get();
  _currentState->Enter();
}

void StateMachine::RestartIdle() {
  // Enters again without Exit, which draws a new idle time.
  if (_currentState && _currentId == StateId::IDLE) _currentState->Enter();
}

void StateMachine::OnSpawned() {
  SwitchState(StateId::IDLE);
  character->UpdateLayer();
  character->Anima->FaceRandomSide();
}

void StateMachine::MoveToPosition(Vec2 position, int nodeCount, bool forceMove) {
  if (nodeCount > 0 && (forceMove || CanMove())) SwitchState(ChooseMovement(position, nodeCount));
}

StateId StateMachine::ChooseMovement(Vec2 position, int nodeCount) const {
  constexpr int LongestWalk = 5;
  const Vec2 offset = position - character->Position();
  const float squared = glm::dot(offset, offset);
  // Few nodes to a far place mean a telepoint.
  const bool isThroughTelepoint = nodeCount <= LongestWalk && squared >= 11;
  // Work allows less walking: 12 nodes teleport a character with a target, while without one they
  // are run, if the distance is under 7 units.
  const bool isFarJob = character->TargetObstacle && (nodeCount > 11 || squared >= 16);
  const bool isFar = nodeCount > 17 || squared >= 49;
  if (isThroughTelepoint || isFarJob || isFar) return StateId::TELEPORT;
  return nodeCount > LongestWalk ? StateId::RUN : StateId::WALK;
}

// With no movement states defined, MoveToPosition has no effect.
void NonMovableStateMachine::InitState() {
  DefineState<IdleState>(StateId::IDLE);
  DefineState<RelaxState>(StateId::RELAX);
  DefineState<PokeState>(StateId::POKE);
}

void NonMovableStateMachine::OnPoke() {
  character->Anima->FaceRandomSide();
  StateMachine::OnPoke();
}

}  // namespace Game::Scripts::Character
