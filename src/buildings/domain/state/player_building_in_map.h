// Everything that belongs to one placed building. Its operations refuse nothing: the services check first.
#pragma once

#include <vector>

#include "buildings/domain/state/player_building_resource.h"
#include "production/domain/state/player_building_craft.h"

namespace Com::Orvan::Vode::Building {

// A record is only ever idle or constructing; the other two are states of the building's view.
enum class BuildingState { IDLE = 0, CONSTRUCTING = 1, LONG_TAP = 2, DRAGGING = 3 };

class PlayerBuildingInMap {
 public:
  using Job = Shared<Craft::PlayerBuildingCraft>;

  PlayerBuildingInMap();
  PlayerBuildingInMap(int type, Cell position);
  void Describe(Fields& field);

  Cell GetPosition() const { return {PosX, PosY}; }
  void SetPosition(Cell position);
  bool IsIdle() const { return State == BuildingState::IDLE; }

  // A construction or an upgrade has ended.
  void OnConstructCompleted(int newType);
  bool IsCostSlotPaid(size_t slot) const { return slot < CostSlots.size() && CostSlots[slot]; }
  void SetCostSlotPaid(size_t slot);

  // The queue. Nothing advances it in the background: each change ends with a refresh, and one refresh catches up any
  // length of absence. `data` is the recipe table, or the crop table for a field.
  void SetCraftingSlotNumber();
  Job StartCrafting(int craftingId, const Csv::IDurationHolder& data);
  void CancelCraft(Job craft, const Csv::IDurationHolder& data);
  void ClaimCraft(Job craft, const Csv::IDurationHolder& data) { CancelCraft(std::move(craft), data); }
  void SpeedUpCraft(const Job& craft, const Csv::IDurationHolder& data);
  void WatchAdsSpeedUpCraft(const Job& craft, const Csv::IDurationHolder& data);
  void RefreshCraft(const Csv::IDurationHolder& data);
  // One pass; returns whether any job changed its state.
  bool UpdateCraft(const Csv::IDurationHolder& data);

  // Running jobs, then waiting, then finished ones, each by start time.
  std::vector<Job> GetSortedCraft() const;
  // -1 for a job that is not in the queue.
  int GetCraftIndex(const Job& craft) const;
  Job GetFirstCraft() const { return Crafts.empty() ? nullptr : Crafts.front(); }
  Job GetCraftByState(Craft::CraftState state) const;
  Job GetNextWaitingCraft(int queueIndex) const;
  // The nearest job before that index that is not waiting.
  Job GetPreviousCraft(int queueIndex) const;
  // Its prices are SpeedUpCost's, and whether an advert may shorten a wait is AdsSpeedUpConfig's.
  bool IsCrafting() const { return static_cast<bool>(GetCraftByState(Craft::CraftState::CRAFTING)); }

  // The resource clock. All but the advert test bring it up to date first.
  void RefreshBuildingResource();
  void ClaimBuildingResource();
  void SpeedUpBuildingResource();
  void WatchAdsBuildingResource();
  void ToBrokenBuildingResource();
  void FixBuildingResource();
  bool IsCanClaimBuildingResource();
  bool IsBrokenBuildingResource();

  int Type = 0;
  BuildingState State = BuildingState::IDLE;
  int PosX = 0;
  int PosY = 0;
  // When the running upgrade began, or else when the last one ended.
  DateTime StartTime = ZeroDateTime;
  // One flag for each cost of the next upgrade: paid in advance.
  std::vector<bool> CostSlots{false, false, false};
  // In the order in which they were queued.
  std::vector<Job> Crafts;
  PlayerBuildingResource BuildingResource;
  // Saved, though no rule reads it.
  int NumberCraft = 0;
  int NumberSlot = 0;
  DateTime LastWatchAds;
};

}  // namespace Com::Orvan::Vode::Building
