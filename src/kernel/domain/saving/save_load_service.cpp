#include "kernel/domain/saving/save_load_service.h"

#include "foundation/json/json_service.h"
#include "foundation/toolkit/hash_service.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/game_config.h"
#include "kernel/domain/saving/saved_components.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "platform/device.h"

namespace Com::Orvan::Vode {

namespace {

using Adapter::JsonConverter::JsonService;

std::string DigestOf(const PlayerAuth& auth) {
  return ::Orvan::Core::Toolkit::HashService::Hash(JsonService::Serialize(auth));
}

template <class Component>
class ComponentService final : public SaveLoadService {
 public:
  explicit ComponentService(SavedComponent<Component> saved) : _saved(saved) {}

  void WriteToDevice() override {
    if (!_isDeviceDirty) return;
    const std::string text = JsonService::Serialize(Current());
    if constexpr (IsKeptInFile) {
      Singleton::Of<Platform::DeviceFiles>().Write(_saved.Collection, text);
    } else {
      Singleton::Of<Platform::Preferences>().SetString(_saved.Collection, text);
    }
    _isDeviceDirty = false;
  }

  void AddToBatch(Platform::WriteBatch& batch, bool isPaced) override {
    if (!_isCloudDirty) return;
    const DateTime now = TimeManager::ClockTime();
    // A player's first pass takes every component, so that no save holds some and lacks others.
    const bool isFirstForPlayer = _lastSavedFor != Player::Id();
    if (ChangesAllTheTime && isPaced && !isFirstForPlayer &&
        !IsIntervalOver(_lastSave, now, SyncConstant::SAVE_TRACKING_INTERVAL)) {
      return;
    }
    _isCloudDirty = false;
    _lastSave = now;
    _lastSavedFor = Player::Id();
    if constexpr (IsAccount) {
      const std::string digest = DigestOf(Current());
      if (std::exchange(Current().Hash, digest) == digest) return;
    }
    Singleton::Of<NimbrelFirestore>().SaveDocument(batch, _saved.Collection, Player::Id(), Current());
  }

  void OnCommitFailed() override {
    _isCloudDirty = true;
    _lastSavedFor.clear();
    if constexpr (IsAccount) Current().Hash.clear();
  }

  Task<> Load(std::string playerId, Shared<PlayerLoadResult> result) override {
    const auto ifOwn = [&playerId](const Shared<Component>& copy) {
      return copy && copy->PlayerId == playerId ? copy : nullptr;
    };
    SnapshotLoadResult<Component> copies;
    const GameConfig& config = Singleton::Of<GameConfig>();
    if (config.allowSaveLoadDevice) copies.SnapshotFromLocal = ifOwn(LoadFromDeviceStorage());
    if (config.allowSaveLoadFirestore) {
      copies.SnapshotFromRemote = co_await LoadFromFirestoreDatabase(playerId);
      if (copies.SnapshotFromRemote && copies.SnapshotFromRemote->PlayerId != playerId) {
        throw DamagedSave(fmt::format("{}: the document holds the id of another player, \"{}\"", _saved.Collection,
                                      copies.SnapshotFromRemote->PlayerId));
      }
    }
    (*result).*_saved.InLoadResult = copies;
  }

 private:
  static constexpr bool IsAccount = std::is_same_v<Component, PlayerAuth>;
  static constexpr bool IsKeptInFile = std::is_same_v<Component, Map::PlayerMap>;
  static constexpr bool ChangesAllTheTime =
      std::is_same_v<Component, PlayerDailyReward> || std::is_same_v<Component, Tracking::PlayerTracking>;

  Component& Current() const { return *(Player::Instance().*_saved.InPlayer); }

  // A damaged text gives no copy, which leaves the cloud's.
  Shared<Component> LoadFromDeviceStorage() const {
    const std::string text = IsKeptInFile ? Singleton::Of<Platform::DeviceFiles>().Read(_saved.Collection).value_or("")
                                          : Singleton::Of<Platform::Preferences>().GetString(_saved.Collection);
    if (text.empty()) return nullptr;
    try {
      return JsonService::Deserialize<Shared<Component>>(text);
    } catch (const std::exception& failure) {
      Log::Error("The device's {} is damaged: {}", _saved.Collection, failure.what());
      return nullptr;
    }
  }

  Task<Shared<Component>> LoadFromFirestoreDatabase(std::string playerId) const {
    Platform::DocumentSnapshot snapshot;
    try {
      snapshot = co_await Singleton::Of<NimbrelFirestore>().GetDocumentSnapshot(_saved.Collection, playerId);
    } catch (const Platform::DamagedDocument& failure) {
      throw DamagedSave(fmt::format("{}: {}", _saved.Collection, failure.what()));
    }
    if (!snapshot.Exists) co_return nullptr;
    const Shared<Component> component = _saved.Create();
    try {
      Fields::Read(snapshot.Data, *component, Form::Cloud);
    } catch (const ValueError& failure) {
      throw DamagedSave(fmt::format("{}: {}", _saved.Collection, failure.what()));
    }
    if constexpr (IsAccount) component->Hash = DigestOf(*component);
    co_return component;
  }

  SavedComponent<Component> _saved;
  DateTime _lastSave = ZeroDateTime;
  // Whose documents the last pass wrote.
  std::string _lastSavedFor;
};

}  // namespace

std::vector<std::unique_ptr<SaveLoadService>> SaveLoadService::CreateAll() {
  std::vector<std::unique_ptr<SaveLoadService>> services;
  ForEachSavedComponent([&]<class Component>(SavedComponent<Component> saved) {
    services.push_back(std::make_unique<ComponentService<Component>>(saved));
  });
  return services;
}

}  // namespace Com::Orvan::Vode
