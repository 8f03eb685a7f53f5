// Runs everywhere, and never works.
#pragma once

#include "world/view/characters/state_machine.h"

namespace Game::Scripts::Character {

class CatStateMachine : public StateMachine {
 protected:
  void InitState() override;
  StateId ChooseMovement(Vec2, int) const override { return StateId::RUN; }
};

}  // namespace Game::Scripts::Character
