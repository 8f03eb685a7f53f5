// The copies of a player that a load found in the cloud and on the device.
#pragma once

#include "kernel/domain/state/player.h"

namespace Com::Orvan::Vode {

template <class Component>
struct SnapshotLoadResult {
  // The device's copy where there is one.
  Shared<Component> GetSnapshot() const { return GetSnapshot(true); }
  // The chosen side's copy, or the other's where the chosen side has none, which a default would otherwise replace.
  Shared<Component> GetSnapshot(bool isSelectDevice) const {
    const Shared<Component>& chosen = isSelectDevice ? SnapshotFromLocal : SnapshotFromRemote;
    return chosen ? chosen : isSelectDevice ? SnapshotFromRemote : SnapshotFromLocal;
  }

  Shared<Component> SnapshotFromRemote;
  Shared<Component> SnapshotFromLocal;
};

struct PlayerLoadResult {
  // Neither side has the account record. A load refuses a save that has some components and lacks others, so this
  // is a player without any.
  bool IsNewAccount() const;
  // Some component has two copies that differ.
  bool IsConflicted() const;
  // A component without a copy is left empty, which only a new account has.
  PlayerComponents ToPlayer() const;
  PlayerComponents ToPlayer(bool isSelectDevice) const;

  SnapshotLoadResult<PlayerAuth> AuthResult;
  SnapshotLoadResult<PlayerMoneyInventory> MoneyResult;
  SnapshotLoadResult<PlayerItemInventory> ItemResult;
  SnapshotLoadResult<Building::PlayerBuildingInventory> BuildingResult;
  SnapshotLoadResult<Map::PlayerMap> MapResult;
  SnapshotLoadResult<Quest::PlayerQuestInventory> QuestResult;
  SnapshotLoadResult<PlayerDailyReward> DailyRewardResult;
  SnapshotLoadResult<Tracking::PlayerTracking> TrackingResult;
  SnapshotLoadResult<Segment::PlayerSegment> SegmentResult;
};

}  // namespace Com::Orvan::Vode
