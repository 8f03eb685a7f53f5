/*
 * Starts the game, carries the player between islands and winds the run down. OnCreate subscribes
 * and creates the services; OnStart then loads the game data and settings, starts the cloud and
 * publishes the signal that sets the splash screen going. From there much of the control moves by
 * messages: a successful account switch takes the old world down and brings up a new splash
 * screen. LoadMap replaces one island by another behind clouds, and two flags keep a voyage or a
 * cloud start from overlapping with another of its kind.
 */
#include "startup/view/game_manager.h"

#include "engine/host/frame_loop.h"
#include "engine/scene/single_behaviour.h"
#include "gamedata/vode_loader.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/base/time/time_sync_service.h"
#include "kernel/domain/application.h"
#include "kernel/domain/cloud/nimbrel_core.h"
#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/game_config.h"
#include "kernel/domain/location_manager.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "login/domain/login_service.h"
#include "login/domain/vode_logic.h"
#include "platform/device.h"
#include "quests/domain/quest_update_service.h"
#include "services/domain/analytics/consent_flow.h"
#include "services/domain/analytics/milestones.h"
#include "services/domain/analytics/trackers.h"
#include "services/domain/notifications/game_notifications_manager.h"
#include "services/view/settings/setting_manager.h"
#include "shop/domain/purchases/purchase_manager.h"
#include "startup/domain/nimbrel_auth.h"
#include "startup/view/scene_loading.h"
#include "startup/view/screen_utils.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "world/domain/map_service.h"
#include "world/domain/messages.h"
#include "world/domain/state/map_serializer.h"

namespace Game::Scripts::Manager {
namespace {

class LoginOverlay final : public Login::LoadingOverlay {
  Task<> ShowLoading(bool isShow) override {
    ActivityUtils::ShowLoading(isShow);
    return {};
  }
};

class ReconnectPopup final : public ReconnectPrompt {
  void ShowCannotSaveProgress(std::function<void()> retry) override {
    UiExtension::OpenModalTryAgain(LocalizationUtils::GetCommon("Cannot_save_progress"), std::move(retry), true, true,
                                   ConfirmType::Notification)
        .Forget();
  }
};

class PurchaseOverlay final : public Purchase::PurchaseFeedback {
  void ShowLoading(bool isShow) override { ActivityUtils::ShowLoading(isShow); }
  void ShowFailure(const std::string& reason) override {
    ToastUtils::Show(LocalizationUtils::GetCommon("Purchase_failed_x", reason));
  }
  void ShowStoreClosed(const std::string& reason) override {
    // The loading overlay is taken away before the popup opens. The callback is empty, as there is
    // nothing here to try again.
    ActivityUtils::ShowLoading(false);
    UiExtension::OpenModalTryAgain(LocalizationUtils::GetCommon("Store_record_unusable_x", reason), {}, true, true,
                                   ConfirmType::Notification)
        .Forget();
  }
};

LocalNotification::NotificationText TextOfNotification(int type) {
  return {LocalizationUtils::GetNotificationTitle(type), LocalizationUtils::GetNotificationDescription(type)};
}

}  // namespace

GameManager& GameManager::Instance() { return SingleBehaviour::Of<GameManager>(); }

void GameManager::OnCreate() {
  _subscriptions.On(Signals::AdsInitSuccess, this, &GameManager::OnAdsInitSuccess);
  // Only a successful switch takes the world down; after a failed one the current island stays.
  _subscriptions.On<Login::SwitchAccountOutbound>([this](const Login::SwitchAccountOutbound& result) {
    if (result.IsSuccess()) ReloadForNewAccount().Forget();
  });
  Singleton::Of<GameConfig>().SetupApplication();
  Singleton::Of<AppsFlyerManager>().Init();
  NimbrelCrashlytics::StartLoading();
  CreateManager();
}

void GameManager::CreateManager() {
  NimbrelCrashlytics::Record("[GAME] Create Manager");
  // The views' implementations are provided before the services below are created, so those can
  // find them from the start.
  Singleton::Provide<Login::LoadingOverlay>(std::make_unique<LoginOverlay>());
  Singleton::Provide<ReconnectPrompt>(std::make_unique<ReconnectPopup>());
  Singleton::Provide<Purchase::PurchaseFeedback>(std::make_unique<PurchaseOverlay>());
  // The results of these calls are dropped: they are made so that the services exist from here on.
  Singleton::Of<TimeManager>();
  Singleton::Of<LocationManager>();
  Singleton::Of<VodeLogic>();
  Singleton::Of<NimbrelCore>();
  Singleton::Of<NimbrelAuth>();
  Singleton::Of<NimbrelFirestore>();
  Singleton::Of<NimbrelRemoteConfig>();
  Singleton::Of<NimbrelCrashlytics>();
  Singleton::Of<NimbrelTracking>();
  Singleton::Of<FacebookManager>();
  Singleton::Of<LocalNotification::GameNotificationsManager>().TextOf = TextOfNotification;
}

void GameManager::OnStart() {
  InitializeManagerOffline();
  UiManager::Instance().Init();
  // The splash screen answers this signal with the way to the login or, offline, with a popup to
  // try again. Without game data the signal is not sent, and the run ends at a message whose
  // button quits.
  if (_hasGameData) {
    VodeMessenger::Publish(Signals::ApplicationTimeSynced, Singleton::Of<Platform::Device>().IsOnline());
  } else {
    UiExtension::OpenModalTryAgain(LocalizationUtils::GetCommon("Game_data_damaged"), RequestQuit, false, false,
                                   ConfirmType::Notification)
        .Forget();
  }
}

void GameManager::InitializeManagerOffline() {
  NimbrelCrashlytics::Record("[GAME] Initialize manager");
  AudioManager::Current().Init();
  _hasGameData = VodeLoader::PreLoadCsv(
      LocalizationUtils::GetCommon("Going_on_x", LocalizationUtils::GetGameUI("Loading_game_data")));
  SettingManager::LoadSettings();
  SettingManager::SetupAudio();
  SettingManager::SetupLanguage();
  // Not awaited, so the start goes on at once; the splash screen polls IsStartingCloud before it
  // goes further.
  StartCloud().Forget();
  Singleton::Of<Platform::Device>().OptimizeFrameLoop();
  Singleton::Of<SceneLoading>().LoadScene();
}

Task<> GameManager::StartCloud() {
  auto& core = Singleton::Of<NimbrelCore>();
  if (_isStartingCloud || core.Status == Platform::DependencyStatus::Available) co_return;
  // Set before the co_await, so a call that comes while Init is pending returns at the check
  // above.
  _isStartingCloud = true;
  try {
    co_await core.Init();
  } catch (const std::exception& failure) {
    // The failure is logged and goes no further, so the flag below is cleared on this path too and
    // the splash screen's wait can end.
    Log::Error("The cloud platform did not start: {}", failure.what());
  }
  _isStartingCloud = false;
}

void GameManager::OnAdsInitSuccess() {
  // AppsFlyer had its Init in OnCreate, but its SDK starts only now that the adverts are ready.
  Log::Warning("OnAdsInitSuccess => Start Appsflyer");
  Singleton::Of<AppsFlyerManager>().StartSdk();
  Singleton::Of<ByteBrewManager>().Init();
}

void GameManager::Update() { Singleton::Of<TimeUpdateService>().Update(); }

Task<> GameManager::LoadMap(int mapId) {
  // The exchange sets the flag and returns its old value: the first call gets false and sails, a
  // second one during the voyage gets true and leaves before it changes anything.
  if (std::exchange(_isSailing, true)) co_return;
  auto& loading = Singleton::Of<SceneLoading>();
  SceneLoading::CameraUnFocus();
  // Waits for the clouds to close, or the player would see the old island being taken down.
  co_await ActivityUtils::ShowCloud(true, true);
  Map::MapSerializer::AddMapToSave(mapId);
  co_await UnloadScene();

  // LoadAsset builds the island named here. An id of 0 or more is taken as given; a negative one
  // would be replaced by the start island.
  loading.CurrentMapId = mapId;
  Singleton::Of<Map::MapService>().LoadMap(mapId);
  loading.LoadAsset();
  loading.LoadCharacter();
  Singleton::Of<Vode::Quest::QuestUpdateService>().UpdateQuest();
  co_await loading.OnFinishLoadScene();
  // Cleared only after the closing camera move, so a voyage asked for during it is still dropped,
  // but before the message, so a listener may start the next one.
  _isSailing = false;
  VodeMessenger::PublishOutbound(Map::MapOpenOutbound());
}

Task<> GameManager::UnloadScene() { return Singleton::Of<SceneLoading>().UnloadScene(); }

Task<> GameManager::ReloadForNewAccount() {
  ActivityUtils::ShowLoading(true);
  // Within this frame: whatever the old island's views did from now on, they would do to the new player.
  Singleton::Of<TimeUpdateService>().StopUpdateTime();
  UiManager::Instance().SpawnTutorialManager();
  ScreenUtils::UnloadScreenGameplay();
  ScreenUtils::LoadScreenSplashArt();
  co_await UnloadScene();

  // Each pop is awaited before Top is read again, so the modals close one by one until none is
  // left.
  ModalContainer& modals = UiManager::Instance().Modals();
  while (modals.Top()) co_await modals.Pop(modals.Top());
  // The splash screen loaded above takes this as its cue to enter the new player's island, so it
  // is sent only when the old scene and the modals are gone.
  VodeMessenger::Publish(Signals::SwitchAccount, true);
  ActivityUtils::ShowLoading(false);
}

void GameManager::OnApplicationPause(bool isPaused) {
  if (!HearthJournalApplication::IsQuitting()) VodeMessenger::Publish(Signals::ApplicationPause, isPaused);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  if (!HearthJournalApplication::IsQuitting()) VodeMessenger::Publish(Signals::ApplicationFocus, hasFocus);
}

// The order matters. The pause is published while IsQuitting is still false, since
// OnApplicationPause would drop it afterwards; the save follows so that it can include what the
// pause recorded; the messenger is disposed of last.
void GameManager::QuitHandler() {
  // A phone pauses an application before it ends it, and that is when the family's places are recorded.
  OnApplicationPause(true);
  Singleton::Of<SnapshotService>().ForceSave().Forget();
  HearthJournalApplication::MarkQuitting();
  Singleton::Of<TimeUpdateService>().StopUpdateTime();
  VodeMessenger::Dispose();
}

}  // namespace Game::Scripts::Manager
