// Has a figure, on the node "figure", that idles, relaxes now and then, and reacts to a tap.
#pragma once

#include "buildings/view/kinds/building_passable.h"

namespace Game::Scripts::Character {
class CharacterAnima;
}  // namespace Game::Scripts::Character

namespace Game::Scripts::Buildings {

class BuildingPokable : public BuildingPassable {
 public:
  enum class BuildingPokableState { Idle = 1, Relax = 5, Poke = 6 };

  void Initialize(int id, Cell cell, bool isOwned, Source constructionSource) override;
  Task<> Select() override;
  // The current state is not entered again.
  void SwitchState(BuildingPokableState state);

 private:
  void Bind(Binder& bind) override;
  void Update() override;
  void ConfigState();

  Ref<Character::CharacterAnima> characterAnima;
  std::optional<BuildingPokableState> _currentState;
  // Seconds until the next roll, and whether the last one chose to relax.
  float _idleTime = 0;
  bool _funAct = false;
};

}  // namespace Game::Scripts::Buildings
