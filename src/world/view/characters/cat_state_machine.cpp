/*
 * Registers the cat's states, each class under the StateId that names it; RUN is the one that
 * ChooseMovement returns for every move.
 */
#include "world/view/characters/cat_state_machine.h"

#include "world/view/characters/character.h"
#include "world/view/characters/character_anima.h"

namespace Game::Scripts::Character {

void CatStateMachine::InitState() {
  DefineState<IdleState>(StateId::IDLE);
  DefineState<RunState>(StateId::RUN);
  DefineState<PokeState>(StateId::POKE);
  DefineState<RelaxState>(StateId::RELAX);
}

}  // namespace Game::Scripts::Character
