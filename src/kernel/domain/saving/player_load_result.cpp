/*
 * Compares the cloud and device copies that a load found and builds the player from them. The work
 * on all components goes through ForEachSavedComponent, whose member pointers lead to the matching
 * load result and place in the player.
 */
#include "kernel/domain/saving/player_load_result.h"

#include "foundation/json/json_service.h"
#include "kernel/domain/saving/saved_components.h"

namespace Com::Orvan::Vode {

using Adapter::JsonConverter::JsonService;

bool PlayerLoadResult::IsNewAccount() const {
  const bool isInCloud = static_cast<bool>(AuthResult.SnapshotFromRemote);
  const bool isOnDevice = static_cast<bool>(AuthResult.SnapshotFromLocal);
  Log::Info("IsNewAccount = SnapshotFromRemote {} && SnapshotFromLocal {}", isInCloud, isOnDevice);
  return !isInCloud && !isOnDevice;
}

bool PlayerLoadResult::IsConflicted() const {
  bool isConflicted = false;
  ForEachSavedComponent([&](auto saved) {
    const auto& copies = this->*saved.InLoadResult;
    // A copy on one side only is no conflict. The visitor cannot end the walk, so after the first
    // difference the remaining components return here and are not serialized.
    if (isConflicted || !copies.SnapshotFromRemote || !copies.SnapshotFromLocal) return;
    isConflicted =
        JsonService::Serialize(*copies.SnapshotFromRemote) != JsonService::Serialize(*copies.SnapshotFromLocal);
  });
  return isConflicted;
}

PlayerComponents PlayerLoadResult::ToPlayer() const {
  PlayerComponents player;
  ForEachSavedComponent([&](auto saved) { player.*saved.InPlayer = (this->*saved.InLoadResult).GetSnapshot(); });
  return player;
}

PlayerComponents PlayerLoadResult::ToPlayer(bool isSelectDevice) const {
  PlayerComponents player;
  // The side is chosen for each component by itself, so the player can be a mix: with the cloud
  // chosen, a component found only on the device still comes from the device.
  ForEachSavedComponent(
      [&](auto saved) { player.*saved.InPlayer = (this->*saved.InLoadResult).GetSnapshot(isSelectDevice); });
  return player;
}

}  // namespace Com::Orvan::Vode
