// The player's map component: every island entered so far, and the farm animals.
#pragma once

#include "kernel/base/base_player_component.h"
#include "world/domain/state/map_constant.h"
#include "world/domain/state/player_map_object.h"

namespace Com::Orvan::Vode::Animal {
struct PlayerAnimal;
}

namespace Com::Orvan::Vode::Map {

class PlayerMap : public BasePlayerComponent {
 public:
  void Describe(Fields& field);

  // The island that the player is on, or goes to at the next start.
  int MapSelectedId = MapConstant::HOME_MAP_ID;
  OrderedMap<int, Shared<PlayerMapObject>> Maps;
  OrderedMap<int, Shared<Vode::Animal::PlayerAnimal>> Animal;
  // Not saved.
  bool IsAnimalInitialized = false;
  // Story islands marked for deletion, with the time of the mark in Unix seconds.
  OrderedMap<int, int64_t> MapDeleted;
};

}  // namespace Com::Orvan::Vode::Map
