/*
 * Sets up the states of a farm animal, adding an eating state of its own to the shared idle, walk
 * and poke states. Eating is entered by a state switch, for instance after a successful feeding,
 * and falls back to idle when its animation has played.
 */
#include "production/view/animals/animal_state_machine.h"

#include "foundation/signals.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "production/domain/ads_speed_up_config.h"
#include "production/domain/animals/animal_service.h"
#include "production/domain/animals/messages.h"
#include "production/view/animals/animal_hint.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "world/view/characters/ai_tycoon.h"
#include "world/view/characters/character_anima.h"
#include "world/view/finders/find_utils.h"
#include "world/view/hint_quest.h"
#include "world/view/layer_extension.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Character {

namespace {

using namespace Vode::Animal;

class EatState : public State {
 public:
  using State::State;

  void Enter() override {
    PlayThenIdle(Anim::EAT);
    // The path is cleared before the position is published, so the animal does not walk on from
    // the reported spot while eating.
    character.AStarAi->ForceClearPath();
    character.SaveLocationOnMap();
  }
};

}  // namespace

void AnimalStateMachine::InitState() {
  DefineState<IdleState>(StateId::IDLE, StateId::EAT);
  DefineState<WalkState>(StateId::WALK);
  DefineState<PokeState>(StateId::POKE);
  DefineState<EatState>(StateId::EAT);
}

}  // namespace Game::Scripts::Character
