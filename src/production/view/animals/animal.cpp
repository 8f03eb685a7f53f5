#include "production/view/animals/animal.h"

#include "foundation/signals.h"
#include "world/view/characters/ai_tycoon.h"
#include "world/view/characters/character_anima.h"

namespace Game::Scripts::Character {
namespace {

class EatState : public State {
 public:
  using State::State;

  void Enter() override {
    PlayThenIdle(Anim::EAT);
    character.AStarAi->ForceClearPath();
    character.SaveLocationOnMap();
  }
};

}  // namespace

void Animal::SaveLocationOnMap() { VodeMessenger::Publish(Signals::UpdateCharacterPosition, IdOnMap); }

void AnimalStateMachine::InitState() {
  DefineState<IdleState>(StateId::IDLE, StateId::EAT);
  DefineState<WalkState>(StateId::WALK);
  DefineState<PokeState>(StateId::POKE);
  DefineState<EatState>(StateId::EAT);
}

}  // namespace Game::Scripts::Character
