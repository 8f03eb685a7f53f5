// A farm animal's states: it idles, wanders and now and then eats.
#pragma once

#include "gamedata/tables/production_tables.h"
#include "world/view/characters/character.h"
#include "world/view/characters/state_machine.h"

namespace Game::Scripts::Character {

class AnimalStateMachine : public StateMachine {
 protected:
  void InitState() override;
  StateId ChooseMovement(Vec2, int) const override { return StateId::WALK; }
};

}  // namespace Game::Scripts::Character
