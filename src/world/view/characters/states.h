// The things that a character can be doing.
#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace Game::Scripts::Character {

class Character;

enum class StateId { IDLE = 1, WALK = 2, RUN = 3, JOB = 4, RELAX = 5, POKE = 6, TELEPORT = 7, EAT = 8 };

// A state lives as long as its character.
class State {
 public:
  explicit State(Character& owner) : character(owner) {}
  virtual ~State() = default;

  virtual void Enter() {}
  virtual void Exit() {}
  virtual void Execute(float /*deltaTime*/) {}
  virtual bool CanMove() const { return true; }
  void OnPoke();

 protected:
  void SwitchState(StateId stateId);
  void PlayThenIdle(std::string_view anim);

  Character& character;
};

// Stands for a few seconds, and then wanders off or, one time in three, goes to `funState`.
class IdleState : public State {
 public:
  explicit IdleState(Character& owner, StateId funState = StateId::RELAX) : State(owner), _funState(funState) {}

  void Enter() override;
  void Execute(float deltaTime) override;

 private:
  StateId _funState;
  bool _funAct = false;
  float _idleTime = 0;
};

class WalkState : public State {
 public:
  explicit WalkState(Character& owner);

  void Enter() override;
  void Execute(float deltaTime) override;

 protected:
  virtual float Velocity() const;
  // Faces, sorts and animates the character by its last step.
  void UpdateVisual();
  // Leaves the state if the path has ended or is gone, and returns whether it did.
  bool StopIfThere();

  std::string_view frontAnim;
  std::string_view backAnim;

 private:
  std::string_view _lastAnim;
  Vec2 _lastPosition{0};
};

class RunState : public WalkState {
 public:
  explicit RunState(Character& owner);

 protected:
  float Velocity() const override;
};

// A long trip: runs while it fades out, jumps to near the end of the path, fades in and runs the rest.
// A run throughout: going up the screen it shows its back running, not a walk's legs at a run's speed.
class TeleportState : public RunState {
 public:
  using RunState::RunState;

  void Enter() override;
  void Exit() override;
  void Execute(float deltaTime) override;

 private:
  float _timeInState = 0;
  float _fadeRemain = 1;
  bool _isFadeOut = true;
};

// Works on the target obstacle; only the end of the animation leaves it.
class JobState : public State {
 public:
  using State::State;

  void Enter() override;
  bool CanMove() const override { return false; }
};

class RelaxState : public State {
 public:
  using State::State;

  void Enter() override;
};

// Stops, reacts, and then hops a little way off.
class PokeState : public State {
 public:
  using State::State;

  void Enter() override;
};

}  // namespace Game::Scripts::Character
