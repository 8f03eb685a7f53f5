#include "kernel/domain/saving/save_load_service.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>
#include <string_view>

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
    if (config.allowSaveLoadFirestore) copies.SnapshotFromRemote = co_await LoadFromFirestoreDatabase(playerId);
    (*result).*_saved.InLoadResult = copies;
  }

  bool IsIn(const Platform::StoredSave& save, const std::string& playerId) const override {
    const GameConfig& config = Singleton::Of<GameConfig>();
    bool isPresent = false;
    if (config.allowSaveLoadDevice) {
      const auto copy = save.DeviceCopies.find(_saved.Collection);
      if (copy != save.DeviceCopies.end()) {
        // A damaged one gives no copy, as it does to the load, which takes the cloud's.
        try {
          const Shared<Component> component = FromDeviceText(copy->second);
          isPresent = component && component->PlayerId == playerId;
        } catch (const std::exception&) {
        }
      }
    }
    const auto collection = save.Documents.find(_saved.Collection);
    if (config.allowSaveLoadFirestore && collection != save.Documents.end()) {
      const auto document = collection->second.find(playerId);
      if (document != collection->second.end()) {
        FromCloudDocument(document->second, playerId);
        isPresent = true;
      }
    }
    return isPresent;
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
      return FromDeviceText(text);
    } catch (const std::exception& failure) {
      Log::Error("The device's {} is damaged: {}", _saved.Collection, failure.what());
      return nullptr;
    }
  }

  static Shared<Component> FromDeviceText(const std::string& text) {
    return JsonService::Deserialize<Shared<Component>>(text);
  }

  Task<Shared<Component>> LoadFromFirestoreDatabase(std::string playerId) const {
    Platform::DocumentSnapshot snapshot;
    try {
      snapshot = co_await Singleton::Of<NimbrelFirestore>().GetDocumentSnapshot(_saved.Collection, playerId);
    } catch (const Platform::DamagedDocument& failure) {
      throw DamagedSave(fmt::format("{}: {}", _saved.Collection, failure.what()));
    }
    if (!snapshot.Exists) co_return nullptr;
    co_return FromCloudDocument(snapshot.Data, playerId);
  }

  // A document read by the player's id that holds another id, or has the wrong shape, is a DamagedSave.
  Shared<Component> FromCloudDocument(const Value& document, const std::string& playerId) const {
    const Shared<Component> component = _saved.Create();
    try {
      Fields::Read(document, *component, Form::Cloud);
    } catch (const ValueError& failure) {
      throw DamagedSave(fmt::format("{}: {}", _saved.Collection, failure.what()));
    }
    if (component->PlayerId != playerId) {
      throw DamagedSave(fmt::format("{}: the document holds the id of another player, \"{}\"", _saved.Collection,
                                    component->PlayerId));
    }
    if constexpr (IsAccount) component->Hash = DigestOf(*component);
    return component;
  }

  SavedComponent<Component> _saved;
  DateTime _lastSave = ZeroDateTime;
  // Whose documents the last pass wrote.
  std::string _lastSavedFor;
};

// The segment is decided anew from the adverts and the purchases, which the other parts hold. Each other part holds
// what the player earned or bought: money, items, buildings, the map, quests, the account, the check-in days and the
// packs bought, the piggy bank and the purchases counted.
constexpr std::string_view HoldNothingEarned[] = {Platform::CollectionName::PLAYER_SEGMENT};

}  // namespace

std::vector<std::string> SaveLoadService::RequireWhole(const std::string& playerId,
                                                       const std::function<bool(const char* collection)>& isPresent) {
  // A new player has no component anywhere. A save with some and not others has lost a part, and a load would make
  // each missing one anew, and the first pass would write it over whatever the part held. A part that holds nothing
  // that the player earned is made anew all the same, as for a new player, and the first pass saves it.
  std::vector<std::string> missing, madeAnew;
  ForEachSavedComponent([&](auto saved) {
    if (isPresent(saved.Collection)) return;
    const bool isEarned =
        std::ranges::find(HoldNothingEarned, std::string_view(saved.Collection)) == std::end(HoldNothingEarned);
    (isEarned ? missing : madeAnew).emplace_back(saved.Collection);
  });
  if (missing.size() + madeAnew.size() == SavedComponentCount()) return {};
  if (!missing.empty()) {
    throw DamagedSave(fmt::format("the save of {} lacks {}", playerId, fmt::join(missing, ", ")));
  }
  return madeAnew;
}

std::optional<std::string> SaveLoadService::FindDamage(const Platform::StoredSave& save, const std::string& playerId) {
  const std::vector<std::unique_ptr<SaveLoadService>> services = CreateAll();
  try {
    std::set<std::string> present;
    size_t index = 0;
    ForEachSavedComponent([&](auto saved) {
      if (services[index++]->IsIn(save, playerId)) present.insert(saved.Collection);
    });
    RequireWhole(playerId, [&](const char* collection) { return present.contains(collection); });
  } catch (const DamagedSave& failure) {
    return failure.what();
  }
  return std::nullopt;
}

std::vector<std::unique_ptr<SaveLoadService>> SaveLoadService::CreateAll() {
  std::vector<std::unique_ptr<SaveLoadService>> services;
  ForEachSavedComponent([&]<class Component>(SavedComponent<Component> saved) {
    services.push_back(std::make_unique<ComponentService<Component>>(saved));
  });
  return services;
}

}  // namespace Com::Orvan::Vode
