/*
 * Runs a figure as a small state machine: Idle loops, while Relax and Poke each play once and fall
 * back to Idle when the animation ends. Update counts down and rolls for Relax only in Idle, and a
 * tap goes straight to Poke without the reach check of BuildingPassable.
 */
#include "buildings/view/kinds/building_pokable.h"

#include "buildings/view/building_visual.h"
#include "engine/scene/binder.h"
#include "engine/time/clocks.h"
#include "gamedata/building_ids.h"
#include "ui/overlays/toast_utils.h"
#include "world/view/characters/character_anima.h"
#include "world/view/characters/character_hint.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {

namespace {

constexpr float MinIdleSeconds = 3.1f;

constexpr float MaxIdleSeconds = 5.5f;

// One roll in so many makes the figure relax.
constexpr int RelaxOdds = 3;

}  // namespace

void BuildingPokable::Bind(Binder& bind) {
  BuildingPassable::Bind(bind);
  bind(characterAnima, "figure");
}

void BuildingPokable::Initialize(int id, Cell cell, bool, Source constructionSource) {
  SwitchState(BuildingPokableState::Idle);
  BuildingPassable::Initialize(id, cell, false, constructionSource);
}

Task<> BuildingPokable::Select() {
  SwitchState(BuildingPokableState::Poke);
  return {};
}

void BuildingPokable::SwitchState(BuildingPokableState state) {
  // The new state is stored and compared with the old one in one step, and a repeat ends here, so
  // a tap during Poke doesn't restart it. The optional starts empty, which lets the first Idle
  // through.
  if (std::exchange(_currentState, state) == state) return;
  if (state == BuildingPokableState::Idle) {
    characterAnima->PlayAnimation(Character::Anim::IDLE, true);
    return ConfigState();
  }
  characterAnima->PlayAnimation(state == BuildingPokableState::Poke ? Character::Anim::POKE : Character::Anim::RELAX,
                                false, [this] { SwitchState(BuildingPokableState::Idle); });
}

void BuildingPokable::ConfigState() {
  _idleTime = Random::Range(MinIdleSeconds, MaxIdleSeconds);
  _funAct = Random::Range(0, RelaxOdds) == 0;
}

void BuildingPokable::Update() {
  if (_currentState != BuildingPokableState::Idle) return;
  _idleTime -= FrameClock::DeltaTime();
  if (_idleTime <= 0) {
    // A roll that chose Relax takes effect on a following Update; otherwise the figure idles for
    // 3.1 to 5.5 seconds before it rolls again.
    ConfigState();
  } else if (_funAct) {
    SwitchState(BuildingPokableState::Relax);
  }
}

}  // namespace Game::Scripts::Buildings
