/*
 * Implements what a character does in each state. Idling ends in a fun act or a stroll, the moving
 * states follow the path agent until it arrives or has no path, and the one-off acts wait for
 * their animation's end. Teleporting builds on running and adds a fade around the jump.
 */
#include "world/view/characters/states.h"

#include <algorithm>

#include "world/view/characters/ai_tycoon.h"
#include "world/view/characters/character.h"
#include "world/view/characters/character_anima.h"
#include "world/view/characters/state_machine.h"
#include "world/view/characters/work_target.h"

namespace Game::Scripts::Character {
namespace {

constexpr float ShortestIdle = 2.5f;
constexpr float LongestIdle = 4.5f;
// World units along each axis.
constexpr float WanderRange = 5;
constexpr float HopRange = 2;
// The change of alpha in a frame.
constexpr float FADE_DELTA = 0.033f;
// Seconds after which a teleport that has not arrived begins again.
constexpr float TeleportPatience = 2;

}  // namespace

void State::OnPoke() {
  if (CanMove()) SwitchState(StateId::POKE);
}

void State::SwitchState(StateId stateId) { character.StateMachine->SwitchState(stateId); }

void State::PlayThenIdle(std::string_view anim) {
  character.Anima->PlayAnimation(anim, false, [this] { SwitchState(StateId::IDLE); });
}

void IdleState::Enter() {
  character.Anima->PlayAnimation(Anim::IDLE, true);
  _idleTime = Random::Range(ShortestIdle, LongestIdle);
  // A draw of 1 or 2 chooses the fun act, anything higher a stroll.
  _funAct = Random::Range(1, 7) < 3;
}

void IdleState::Execute(float deltaTime) {
  _idleTime -= deltaTime;
  // The time keeps running down while the character is listening or not controllable, so it acts
  // on the first frame it is free again.
  if (_idleTime > 0 || !character.CanControl() || character.IsListening()) return;
  if (_funAct) {
    SwitchState(_funState);
  } else {
    character.MoveToRandomPositionNearby(WanderRange, false);
  }
}

WalkState::WalkState(Character& owner) : State(owner), frontAnim(Anim::WALK), backAnim(Anim::WALK_B) {}

float WalkState::Velocity() const { return character.WalkVelocity; }

void WalkState::Enter() {
  // Velocity is virtual, so running and teleporting reuse this method at their own speed.
  character.AStarAi->MaxSpeed = Velocity();
  character.Anima->PlayAnimation(frontAnim, true);
  _lastAnim = frontAnim;
  _lastPosition = character.Position();
}

void WalkState::Execute(float) {
  UpdateVisual();
  StopIfThere();
}

void WalkState::UpdateVisual() {
  const Vec2 step = character.Position() - std::exchange(_lastPosition, character.Position());
  // A frame without a step, as while the next path is found, keeps the facing instead of flicking left and back.
  if (step == Vec2(0)) return;
  character.Anima->Flip(step.x <= 0);
  character.UpdateLayer();
  // An animal has no view from behind.
  const bool showsBack = step.y > 0 && character.Anima->Figure().HasClip(backAnim);
  const std::string_view wanted = showsBack ? backAnim : frontAnim;
  // Starts a clip only when the view changes; otherwise it would begin again every frame.
  if (std::exchange(_lastAnim, wanted) != wanted) character.Anima->PlayAnimation(wanted, true);
}

// True means the movement is over: with a path the character has arrived, without one it goes
// idle. A path still being searched for counts as under way.
bool WalkState::StopIfThere() {
  const AI::AITycoon& agent = *character.AStarAi;
  if (agent.IsPathPending() || (agent.HasPath() && !agent.HasReachedEndOfPath())) return false;
  if (agent.HasPath()) {
    character.OnReachDestination();
  } else {
    SwitchState(StateId::IDLE);
  }
  return true;
}

RunState::RunState(Character& owner) : WalkState(owner) {
  frontAnim = Anim::RUN;
  backAnim = Anim::RUN_B;
}

float RunState::Velocity() const { return character.RunVelocity; }

void TeleportState::Enter() {
  RunState::Enter();
  _isFadeOut = true;
  _timeInState = 0;
  _fadeRemain = 1;
}

// Leaving at any point of the fade must restore full opacity.
void TeleportState::Exit() { character.Anima->Figure().Color = Color::White(); }

void TeleportState::Execute(float deltaTime) {
  _timeInState += deltaTime;
  // Entering again also resets the timer, so the next attempt gets its full patience.
  if (_timeInState > TeleportPatience) Enter();
  UpdateVisual();
  if (StopIfThere()) return;

  // From 1, thirty frames leave 0.01 and the next is clamped to exactly 0, which the test below
  // relies on.
  _fadeRemain = std::clamp(_fadeRemain + (_isFadeOut ? -FADE_DELTA : FADE_DELTA), 0.0f, 1.0f);
  character.Anima->Figure().SetAlpha(_fadeRemain);
  // Stays invisible until a path exists, since the jump needs its destination.
  if (_isFadeOut && _fadeRemain == 0 && character.AStarAi->HasPath()) {
    character.TeleportNearbyDest();
    _isFadeOut = false;
  }
}

void JobState::Enter() {
  character.Anima->PlayAnimation(Anim::JOB, false, [this] { character.OnFinishJobState(); });
  character.OnClickMap(character.Position(), true);
  // TargetObstacle must be set before this state is entered.
  character.Anima->Flip(character.TargetObstacle->WorkPosition().x <= character.Position().x);
  character.TriggerCollectObstacleMaterials();
}

void RelaxState::Enter() {
  PlayThenIdle(Anim::RELAX);
  character.SaveLocationOnMap();
}

void PokeState::Enter() {
  character.Anima->PlayAnimation(Anim::POKE, false, [this] {
    // Idle comes first, so the hop starts from there and not from the poke.
    SwitchState(StateId::IDLE);
    character.MoveToRandomPositionNearby(HopRange, false);
  });
  // Drops the current path, so the character does not walk on while it reacts.
  character.AStarAi->ForceClearPath();
}

}  // namespace Game::Scripts::Character
