/*
 * Moves one job of a queue from waiting through crafting to completed. Each update step returns
 * true only when it has set the new state, and neither tests the current one, so the caller must
 * pick the step that fits.
 */
#include "production/domain/state/player_building_craft.h"

#include "foundation/json/fields.h"
#include "gamedata/building_ids.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::Craft {

void PlayerBuildingCraft::Describe(Fields& field) {
  field(CraftingId, "id", "0");
  field(StartTime, "start", "1");
  field(State, "state", "2");
}

DateTime PlayerBuildingCraft::GetEndTime(int buildingType, const Csv::IDurationHolder& data) const {
  return StartTime + Seconds(BuildingUtils::GetCraftingInterval(buildingType, CraftingId, data));
}

bool PlayerBuildingCraft::UpdateStateCrafting(int buildingType, const Csv::IDurationHolder& data) {
  if (TimeManager::Time() < GetEndTime(buildingType, data)) return false;
  State = CraftState::COMPLETED;
  return true;
}

bool PlayerBuildingCraft::UpdateStateWaiting(int buildingType, const Shared<PlayerBuildingCraft>& lastCraft,
                                             const Csv::IDurationHolder& data) {
  // With no job ahead, StartTime is left as it stands.
  if (lastCraft) {
    if (lastCraft->State != CraftState::COMPLETED) return false;
    // Even if that lies far back: a queue runs on while the game is closed.
    StartTime = lastCraft->GetEndTime(buildingType, data);
  }
  // Set even if the job's own time is over too: started at 160 for 60 seconds, it stays CRAFTING
  // at 300 until UpdateStateCrafting runs.
  State = CraftState::CRAFTING;
  return true;
}

}  // namespace Com::Orvan::Vode::Craft
