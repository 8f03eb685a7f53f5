// The clock of a building that makes stacks of one reward by itself. Every building record has one; it is inert
// unless the building's id has a BuildingResourceData row.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "gamedata/tables/building_tables.h"

namespace Com::Orvan::Vode::Building {

class PlayerBuildingResource {
 public:
  PlayerBuildingResource();
  void Describe(Fields& field);

  // Takes the row of that id, unless one has been taken since the record was made or loaded. Returns whether it did.
  bool InitData(int buildingType);
  // Starts afresh as that id, with a full stack.
  void Fix(int buildingType);

  void ResetIfNewDay();
  void UpdateBuildingResource();
  void Claim();
  void SpeedUp();
  void WatchAds();

  // The part of `amountAdd` that may be added to the stacks in hand.
  int NormalizeNumberStackAdded(int amountAdd) const;
  // The price of the time left until the next stack is SpeedUpCost's.

  bool IsBroken() const { return Data.canBroken && IsReachedStackLimit() && NumberStack < 1; }
  bool IsCanClaim() const { return NumberStack != 0; }
  bool IsCanSpeedUp() const { return Data.canSpeedUp && NormalizeNumberStackAdded(1) != 0; }
  bool IsReachedMaxRegenStack() const { return NumberStack >= Data.stack; }
  bool IsReachedStackLimit() const { return NumberRewardClaimed >= Data.limit; }

  // Since the daily reset; for a building that can break, since its last repair.
  int NumberRewardClaimed = 0;
  int NumberStack = 0;
  // The start of the running period.
  DateTime LastStackRegen;
  DateTime LastReset = ZeroDateTime;
  // Not saved.
  Csv::BuildingResourceData::Entry Data{};

 private:
  bool _isInitialized = false;
};

}  // namespace Com::Orvan::Vode::Building
