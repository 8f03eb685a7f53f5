// The save cycle. A rule only marks the player as changed; a pass writes what is marked, as one batch. A pass takes the
// documents' id from the player that it writes, so one account can never be saved over another.
//
// A rule that knows which components it changed names them, as Save<PlayerMoneyInventory>(). The names are kept for the
// rule's tests; the pass still writes every component, as for Save(), so a rule that names too little loses nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/listeners.h"
#include "kernel/base/time/time_update_service.h"
#include "kernel/domain/saving/player_load_result.h"

namespace Hearth::Platform {

struct WriteBatch;

}

namespace Com::Orvan::Vode {

class SaveLoadService;

// One address for each type, which needs no definition of the type.
template <class>
inline constexpr char ComponentTag = 0;

// In seconds.
namespace SyncConstant {
inline constexpr double SAVE_INTERVAL = 10;
// Between two cloud writes of the components that change all the time.
inline constexpr double SAVE_TRACKING_INTERVAL = 20;
}  // namespace SyncConstant

class SnapshotService : public IUpdateTime {
 public:
  SnapshotService();
  ~SnapshotService() override;

  // Marks every component as changed, and writes nothing.
  void Save();
  // As Save(), and records that a rule named these components, which must be among the player's.
  template <class... Components>
    requires(sizeof...(Components) > 0)
  void Save() {
    (Name(&ComponentTag<Components>), ...);
    Save();
  }
  // How many times rules have named the component since the service was made.
  template <class Component>
  size_t TimesNamed() const {
    return _timesNamed.at(IndexOf(&ComponentTag<Component>));
  }
  // A pass now, without pacing, that also takes the changes that asked for no save: for a purchase, a pause, an account
  // switch and the quit. The writes are handed over within the call. False if the cloud did not take them.
  Task<bool> ForceSave();
  // A pass now, with writes that must reach the cloud together with the player or not at all. They join every pass
  // until one is taken, which ends the task.
  Task<> SaveWith(Platform::WriteBatch writes);
  Task<> UpdateAtFixedInterval() override;

  // Changes nothing. Fails when a cloud document cannot be had or read.
  Task<PlayerLoadResult> Load(std::string playerId);

  // No pass runs while the result is held, which is while the player is being replaced; nor does one without a player.
  [[nodiscard]] std::shared_ptr<const void> Suspend() const { return _suspension; }
  bool CanSave() const { return _suspension.use_count() == 1 && Player::IsLoaded(); }

  // The cloud did not take a pass.
  Listeners<> CommitFailed;

 private:
  struct Attachment;

  Task<bool> RunPass(bool isPaced);
  // Throws std::logic_error for a type that is not one of the player's components.
  void Name(const char* component) { ++_timesNamed.at(IndexOf(component)); }
  // In the order of saving.
  size_t IndexOf(const char* component) const;
  void WriteToDevice();

  std::vector<std::unique_ptr<SaveLoadService>> _services;
  std::vector<std::shared_ptr<Attachment>> _attachments;
  std::vector<size_t> _timesNamed;
  DateTime _lastSave = ZeroDateTime;
  std::shared_ptr<const void> _suspension = std::make_shared<char>();
};

}  // namespace Com::Orvan::Vode
