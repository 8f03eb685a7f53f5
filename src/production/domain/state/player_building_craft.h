// One job in a building's queue: a recipe in a workshop, or the crop on a field.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Csv {
class IDurationHolder;
}

namespace Com::Orvan::Vode::Craft {

enum class CraftState { CRAFTING = 0, WAITING = 1, COMPLETED = 2 };

// Its identity is the object: two jobs with equal fields are still different jobs.
struct PlayerBuildingCraft {
  void Describe(Fields& field);

  DateTime GetEndTime(int buildingType, const Csv::IDurationHolder& data) const;

  // Each returns whether the state changed.
  bool UpdateStateCrafting(int buildingType, const Csv::IDurationHolder& data);
  bool UpdateStateWaiting(int buildingType, const Shared<PlayerBuildingCraft>& lastCraft,
                          const Csv::IDurationHolder& data);

  // The recipe, or the crop's item.
  int CraftingId = 0;
  // For a waiting job, when it was queued.
  DateTime StartTime = ZeroDateTime;
  CraftState State = CraftState::CRAFTING;
};

}  // namespace Com::Orvan::Vode::Craft
