// A farm animal on the home island. It idles, wanders and now and then eats.
#pragma once

#include "world/view/characters/character.h"
#include "world/view/characters/state_machine.h"

namespace Game::Scripts::Character {

class Animal : public Character {
 public:
  // The id of its record; Id is its type.
  int IdOnMap = 0;

  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::Animal; }
  bool CanControl() const override { return true; }
  void SaveLocationOnMap() override;
};

class AnimalStateMachine : public StateMachine {
 protected:
  void InitState() override;
  StateId ChooseMovement(Vec2, int) const override { return StateId::WALK; }
};

}  // namespace Game::Scripts::Character
