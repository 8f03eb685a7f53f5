// Saves and loads one component of the player, in the cloud and on the device.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kernel/domain/saving/player_load_result.h"
#include "platform/documents/document_store.h"
#include "platform/documents/save_check.h"
#include "platform/service_error.h"

namespace Com::Orvan::Vode {

// A clock that has moved back counts as due, or nothing would be saved until it had caught up.
inline bool IsIntervalOver(DateTime since, DateTime now, double seconds) {
  return now < since || TotalSeconds(now - since) >= seconds;
}

// A save that cannot be loaded as it stands: a component is missing, belongs to another player or has another
// record's shape. The load is refused, and nothing is written over the save.
class DamagedSave : public Platform::ServiceError {
 public:
  using ServiceError::ServiceError;
};

class SaveLoadService {
 public:
  // One for each component, in the order of saving.
  static std::vector<std::unique_ptr<SaveLoadService>> CreateAll();

  virtual ~SaveLoadService() = default;

  void Save() { _isDeviceDirty = _isCloudDirty = true; }

  // Both do nothing for a component that has not changed.
  virtual void WriteToDevice() = 0;
  virtual void AddToBatch(Platform::WriteBatch& batch, bool isPaced) = 0;
  // The cloud did not take the last write, so the next pass repeats it.
  virtual void OnCommitFailed() = 0;

  // A device copy that holds another player's id is ignored, since the device keeps the last player's. A cloud
  // document is read by the player's id, so one that holds another id, or has the wrong shape, is a DamagedSave.
  virtual Task<> Load(std::string playerId, Shared<PlayerLoadResult> result) = 0;
  // Whether the load would find the component of the player in a save read from its files, as Load reads it: a device
  // copy of the player's, or a cloud document that reads whole. Throws DamagedSave where Load would.
  virtual bool IsIn(const Platform::StoredSave& save, const std::string& playerId) const = 0;

  // Why the load would refuse the save of the player in the files, or none: the load's own checks, for a save that the
  // game has not opened, as a backup's.
  static std::optional<std::string> FindDamage(const Platform::StoredSave& save, const std::string& playerId);
  // The components that the save of the player lacks and that a load makes anew, from whether it holds each. A save
  // that lacks every one is a new player's; one that lacks a part that holds what the player earned is a DamagedSave.
  static std::vector<std::string> RequireWhole(const std::string& playerId,
                                               const std::function<bool(const char* collection)>& isPresent);

 protected:
  bool _isDeviceDirty = false;
  bool _isCloudDirty = false;
};

}  // namespace Com::Orvan::Vode
