// Decides from frame to frame what a character does. A machine ignores a switch to a state that it does not define.
#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "world/view/characters/states.h"

namespace Game::Scripts::Character {

// The family's: it has every state but EAT.
class StateMachine : public Component {
 public:
  void Init(Character& character);
  // The current state is not entered again.
  void SwitchState(StateId stateId);
  // Only after OnSpawned.
  StateId CurrentStateId() const { return _currentId; }
  // Starts the idle time over, if it is idle.
  void RestartIdle();

  void OnSpawned();
  void OnUpdate(float deltaTime) { _currentState->Execute(deltaTime); }
  bool CanMove() const { return _currentState && _currentState->CanMove(); }
  virtual void OnPoke() { _currentState->OnPoke(); }
  // A path of that many nodes has been found.
  void MoveToPosition(Vec2 position, int nodeCount, bool forceMove);

 protected:
  virtual void InitState();
  virtual StateId ChooseMovement(Vec2 position, int nodeCount) const;

  template <class T, class... Args>
  void DefineState(StateId stateId, Args... args) {
    _stateDict.try_emplace(stateId, std::make_unique<T>(*character, args...));
  }

  Ref<Character> character;

 private:
  std::map<StateId, std::unique_ptr<State>> _stateDict;
  State* _currentState = nullptr;
  StateId _currentId = StateId::IDLE;
};

class NonMovableStateMachine : public StateMachine {
 public:
  void OnPoke() override;

 protected:
  void InitState() override;
};

}  // namespace Game::Scripts::Character
