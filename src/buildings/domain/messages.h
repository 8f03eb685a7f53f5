// The building requests and their results. A request names a building by its cell on the island that is shown, and its
// result echoes that cell, also when it is a refusal.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::Building {

// A declaration is enough here, because the messages only hold a shared handle to the building.
// Code that looks inside it needs the full class.
class PlayerBuildingInMap;

struct BuildingConstructInbound : IVodeInbound {
  int Type = 0;
  Cell Position;
};
// Each result passes its own type to Outbound, so that a handler can fill in what it knows and end
// with "return result.WithCode(code)".
struct BuildingConstructOutbound : Outbound<BuildingConstructOutbound> {
  int Type = 0;
  Cell Position;
};

// One request pays one whole slot. A slot outside the list and a slot that is already paid are
// both refused with the same code.
struct BuildingAddResourceInbound : IVodeInbound {
  Cell Position;
  // An index into the costs of the building's next id.
  int CostSlot = 0;
};
struct BuildingAddResourceOutbound : Outbound<BuildingAddResourceOutbound> {
  Cell Position;
};

struct BuildingUpgradeInbound : IVodeInbound {
  Cell Position;
  // A completed quest grants the upgrade, so nothing is charged.
  bool IsAutoUpgrade = false;
};
struct BuildingUpgradeOutbound : Outbound<BuildingUpgradeOutbound> {
  // The building's id after the request: still the old one while a timed upgrade runs.
  int Type = 0;
  // True only when the next id takes no time to build. Rewards is filled in that case alone; for a
  // timed upgrade it stays empty, and the rewards arrive with the speed-up or completion result.
  bool IsDone = false;
  Cell Position;
  std::vector<Resource> Rewards;
};

struct BuildingSpeedUpInbound : IVodeInbound {
  Cell Position;
};
struct BuildingSpeedUpOutbound : Outbound<BuildingSpeedUpOutbound> {
  // The id the building has reached. On a refusal it stays 0, since only the cell is filled in
  // before the checks.
  int Type = 0;
  Cell Position;
  std::vector<Resource> Rewards;
};

struct BuildingCompleteInbound : IVodeInbound {
  Cell Position;
};
struct BuildingCompleteOutbound : Outbound<BuildingCompleteOutbound> {
  // The new id on success and 0 on a refusal, as for the speed-up.
  int Type = 0;
  Cell Position;
  std::vector<Resource> Rewards;
};

struct BuildingMoveToStorageInbound : IVodeInbound {
  Cell Position;
};
struct BuildingMoveToStorageOutbound : Outbound<BuildingMoveToStorageOutbound> {
  // Set once the checks have passed, so a refusal leaves it at 0.
  int Type = 0;
  Cell Position;
};

struct BuildingStartMoveInbound : IVodeInbound {
  Cell Position;
};
struct BuildingStartMoveOutbound : Outbound<BuildingStartMoveOutbound> {
  Cell Position;
};

struct BuildingCancelMoveInbound : IVodeInbound {
  Cell Position;
};
struct BuildingCancelMoveOutbound : Outbound<BuildingCancelMoveOutbound> {
  Cell Position;
};

struct BuildingCompleteMoveInbound : IVodeInbound {
  Cell OldPosition;
  Cell NewPosition;
};
struct BuildingCompleteMoveOutbound : Outbound<BuildingCompleteMoveOutbound> {
  int BuildingType = 0;
  Cell OldPosition;
  Cell NewPosition;
};

struct BuildingResourceClaimInbound : IVodeInbound {
  Cell Position;
};
struct BuildingResourceClaimOutbound : Outbound<BuildingResourceClaimOutbound> {
  Cell Position;
  // One run of entries per claimed stack, not merged: the same resource can appear several times.
  std::vector<Resource> Rewards;
  // This claim used the building up.
  bool IsBroken = false;
  // The id the building turned into, meaningful only with IsBroken; otherwise 0.
  int TypeAfterBroken = 0;
};

struct BuildingResourceSpeedUpInbound : IVodeInbound {
  Cell Position;
};
struct BuildingResourceSpeedUpOutbound : Outbound<BuildingResourceSpeedUpOutbound> {
  Cell Position;
};

struct BuildingResourceWatchAdsInbound : IVodeInbound {
  Cell Position;
};
struct BuildingResourceWatchAdsOutbound : Outbound<BuildingResourceWatchAdsOutbound> {
  Cell Position;
};

// Carries no cell, because the copy goes into storage and not onto the island.
struct DecorationBuyInbound : IVodeInbound {
  int Type = 0;
};
struct DecorationBuyOutbound : Outbound<DecorationBuyOutbound> {
  // Copied from the request before the checks, so unlike the upgrade results it is also set on a
  // refusal.
  int Type = 0;
};

// Kept apart from buying because it is held to the free limit and charges nothing.
struct DecorationFreeInbound : IVodeInbound {
  int Type = 0;
};
struct DecorationFreeOutbound : Outbound<DecorationFreeOutbound> {
  int Type = 0;
};

struct BuildingDestroyOnQuestInbound : IVodeInbound {
  int QuestId = 0;
  int Type = 0;
  Cell Position;
};
struct BuildingDestroyOnQuestOutbound : Outbound<BuildingDestroyOnQuestOutbound> {
  int Type = 0;
  Cell Position;
};

struct BuildingMoveOnQuestInbound : IVodeInbound {
  int QuestId = 0;
  Cell OldPosition;
  Cell NewPosition;
};
struct BuildingMoveOnQuestOutbound : Outbound<BuildingMoveOnQuestOutbound> {
  int BuildingType = 0;
  Cell OldPosition;
  Cell NewPosition;
};

struct CraftingSlotBuyInbound : IVodeInbound {
  int BuildingType = 0;
  Cell Position;
  // Must equal the number of slots the workshop has now, counted from 0: with 3 slots, only 3 is
  // accepted.
  int SlotIndex = 0;
};
// Does not carry the new slot count; that is kept on the building.
struct CraftingSlotBuyOutbound : Outbound<CraftingSlotBuyOutbound> {
  int BuildingType = 0;
  Cell Position;
};

struct CompleteCraftingItemOnQuestInbound : IVodeInbound {
  int QuestId = 0;
  int BuildingId = 0;
  Cell TileMapPos;
};
struct CompleteCraftingItemOnQuestOutbound : Outbound<CompleteCraftingItemOnQuestOutbound> {
  int BuildingId = 0;
  // The building itself and not a copy, so a change made through it is seen by everyone who holds
  // the same building.
  Shared<PlayerBuildingInMap> BuildingInMap;
};

}  // namespace Com::Orvan::Vode::Building
