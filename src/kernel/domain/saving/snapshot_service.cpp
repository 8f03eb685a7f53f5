/*
 * Decides when the player's components are written and runs the writes. Save only marks them as
 * changed; RunPass does the writing, started by the fixed interval, by ForceSave or by SaveWith,
 * and goes to the device first and then to the cloud in one batch. Writes handed to SaveWith wait
 * in a queue until a pass commits them. Load gathers the copies of the components and refuses a
 * save that has lost a part the player earned.
 */
#include "kernel/domain/saving/snapshot_service.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <string_view>

#include "foundation/signals.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/game_config.h"
#include "kernel/domain/saving/save_load_service.h"
#include "kernel/domain/saving/saved_components.h"
#include "platform/device.h"

namespace Com::Orvan::Vode {

// Writes from a caller that go out in the same batch as the player, with the completion that the
// caller waits on.
struct SnapshotService::Attachment {
  Platform::WriteBatch Batch;
  CompletionSource<> Saved;
};

// The size of _timesNamed is read from _services, so _services must be declared first in the
// class.
SnapshotService::SnapshotService() : _services(SaveLoadService::CreateAll()), _timesNamed(_services.size()) {
  TimeUpdateService::Register(*this);
  // A backup is made only of a save that this load would take, as the next start loads it, for the player who plays.
  // Another account's save beside it is refused only at a switch to it, which keeps the player who plays.
  Platform::CheckSavesWith(
      [](const Platform::StoredSave& save) { return SaveLoadService::FindDamage(save, Player::Id()); });
  VodeMessenger::Subscribe(Signals::ApplicationPause, [this](bool isPause) {
    if (isPause) ForceSave().Forget();
  });
}

SnapshotService::~SnapshotService() = default;

void SnapshotService::Save() {
  for (const auto& service : _services) service->Save();
}

size_t SnapshotService::IndexOf(const char* component) const {
  size_t index = 0, found = _services.size();
  ForEachSavedComponent([&]<class Component>(SavedComponent<Component>) {
    // Compares the address of the tag, not its text, so the argument must be the ComponentTag of a
    // listed component.
    if (&ComponentTag<Component> == component) found = index;
    ++index;
  });
  if (found == _services.size()) throw std::logic_error("Only the player's components are saved");
  return found;
}

Task<bool> SnapshotService::ForceSave() {
  Save();
  // Unpaced, so the components that change all the time are not held back by their own interval.
  return RunPass(false);
}

Task<> SnapshotService::SaveWith(Platform::WriteBatch writes) {
  const auto attachment = std::make_shared<Attachment>(Attachment{.Batch = std::move(writes)});
  // Queued before the pass starts, so that this pass can pick it up. A failed pass leaves it in
  // the queue and its task open, and a later pass tries again.
  _attachments.push_back(attachment);
  ForceSave().Forget();
  return attachment->Saved.GetTask();
}

Task<> SnapshotService::UpdateAtFixedInterval() {
  const DateTime now = TimeManager::ClockTime();
  if (CanSave() && IsIntervalOver(_lastSave, now, SyncConstant::SAVE_INTERVAL)) {
    // Set before the pass runs, so a slow or failed one is not started again at each update but
    // only after a full interval.
    _lastSave = now;
    RunPass(true).Forget();
  }
  return {};
}

Task<bool> SnapshotService::RunPass(bool isPaced) {
  if (!CanSave()) co_return false;
  // Goes out before anything is serialized, so what listeners put into the player in response is
  // part of this pass.
  VodeMessenger::Publish(Signals::RequestSaveData, false);
  const GameConfig& config = Singleton::Of<GameConfig>();
  if (config.allowSaveLoadDevice) Log::Guard([this] { WriteToDevice(); });

  // A copy, because more writes can be queued while the commit is awaited. Those are not in this
  // batch and must not be reported as saved.
  const auto attachments = _attachments;
  try {
    auto& cloud = Singleton::Of<NimbrelFirestore>();
    Platform::WriteBatch batch = cloud.StartBatch();
    if (config.allowSaveLoadFirestore) {
      // Attached writes lift the pacing, so they are committed together with the current state of
      // each changed component.
      for (const auto& service : _services) service->AddToBatch(batch, isPaced && attachments.empty());
    }
    // Outside the check above, so attached writes are sent even where the player's own components
    // are not saved to the cloud.
    for (const auto& attachment : attachments)
      std::ranges::copy(attachment->Batch.Writes, std::back_inserter(batch.Writes));
    if (!batch.Writes.empty()) co_await cloud.CommitBatch(std::move(batch));
    for (const auto& attachment : attachments) {
      // Two passes may overlap and carry the same attachment. Only the one that still finds it in
      // the queue completes it.
      if (std::erase(_attachments, attachment) > 0) attachment->Saved.SetResult();
    }
    co_return true;
  } catch (const std::exception& failure) {
    Log::Error("Saving: commit failed: {}", failure.what());
    // AddToBatch cleared the cloud marks before the commit, so they are set again here or the lost
    // changes would not be repeated.
    for (const auto& service : _services) service->OnCommitFailed();
    CommitFailed.Invoke();
    co_return false;
  }
}

void SnapshotService::WriteToDevice() {
  for (const auto& service : _services) service->WriteToDevice();
  Singleton::Of<Platform::Preferences>().Flush();
}

Task<PlayerLoadResult> SnapshotService::Load(std::string playerId) {
  const auto result = MakeShared<PlayerLoadResult>();
  std::vector<Task<>> loads;
  // The loads may overlap, as each fills only its own component's member of the shared result.
  for (const auto& service : _services) loads.push_back(service->Load(playerId, result));
  co_await WhenAll(std::move(loads));
  // A copy on either side counts as present. A DamagedSave thrown here ends the load before any
  // result is returned.
  const std::vector<std::string> madeAnew = SaveLoadService::RequireWhole(playerId, [&](const char* collection) {
    bool isPresent = false;
    ForEachSavedComponent([&](auto saved) {
      const auto& copies = (*result).*saved.InLoadResult;
      if (saved.Collection == std::string_view(collection))
        isPresent = copies.SnapshotFromLocal || copies.SnapshotFromRemote;
    });
    return isPresent;
  });
  for (const std::string& collection : madeAnew) {
    Log::Warning("The save of {} lacks {}, which holds nothing that the player earned, and a new one is made", playerId,
                 collection);
  }
  co_return *result;
}

}  // namespace Com::Orvan::Vode
