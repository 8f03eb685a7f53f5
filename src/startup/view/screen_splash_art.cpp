/*
 * Takes the player from the start of the application to an island on screen. The time signal leads
 * to HasInternet, which waits for the cloud, fetches the remote config and then either shows the
 * update modal or asks for an automatic login. The reply comes back as a message and leads into
 * the island, to a choice between conflicting saves, or to a popup that tries again. An account
 * switch skips all this and joins at EnterIsland, which builds the world and destroys this screen.
 */
#include "startup/view/screen_splash_art.h"

#include "kernel/base/time/time_sync_service.h"
#include "kernel/base/time/time_update_service.h"
#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/cloud/version_service.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/saving/player_load_result.h"
#include "platform/device.h"
#include "services/domain/analytics/milestones.h"
#include "shop/domain/adverts/ads_manager.h"
#include "shop/domain/purchases/purchase_manager.h"
#include "startup/view/game_manager.h"
#include "startup/view/scene_loading.h"
#include "startup/view/screen_utils.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "ui/view_utils.h"
#include "world/domain/messages.h"

namespace Game::Scripts {

constexpr int LoadingBarFrames = 50;

void ScreenSplashArt::Bind(Binder& bind) {
  bind(loadingBar, "loading_bar");
  bind(_textInfo, "info");
  bind(_textVersion, "version");
  bind(_textId, "player_id");
  bind(_btnCopyId, "button_copy_id");
}

void ScreenSplashArt::OnCreate() {
  NimbrelCrashlytics::Record("[GAME] Awake Splash screen");
  _textVersion->SetText(LocalizationUtils::GetCommon(
      "Label_value_x_y",
      {Singleton::Of<Platform::Device>().Info().PlatformName, TextUtils::GetApplicationVersionForDisplay()}));

  _subscriptions.On(Signals::ApplicationTimeSynced, this, &ScreenSplashArt::OnTimeSynced);
  _subscriptions.On(Signals::UpdateVersionLater, this, &ScreenSplashArt::OnUpdateVersionLater);
  _subscriptions.On(Signals::SwitchAccount, this, &ScreenSplashArt::OnSwitchAccount);
  _subscriptions.On<Login::LoginOutbound>(this, &ScreenSplashArt::OnLogin);
  // Once a conflict between saves is settled, the path is the same as after a plain successful
  // login.
  _subscriptions.On<Sync::SnapshotSelectOutbound>([this](const Sync::SnapshotSelectOutbound& choice) {
    if (choice.IsSuccess()) OnLoginSuccess().Forget();
  });
  _subscriptions.On(Signals::LoadingStatusUpdate, this, &ScreenSplashArt::UpdateInfo);

  _btnCopyId->SetActive(false);
  AddListener(_btnCopyId, this, ClipboardUtils::CopyUserIdToClipboard);
  FakeLoading().Forget();
}

Task<> ScreenSplashArt::FakeLoading() {
  // Counts from 0 to 50 inclusive: frame 25 fills half the bar, and frame 50 gives exactly 1, the
  // value HasInternet waits for.
  for (int frame = 0; frame <= LoadingBarFrames; ++frame) {
    loadingBar->SetFill(static_cast<float>(frame) / LoadingBarFrames);
    co_await NextFrame();
  }
}

void ScreenSplashArt::UpdateInfo(const std::string& content) { _textInfo->SetText(content); }

void ScreenSplashArt::ShowPlayerId() {
  _btnCopyId->SetActive(true);
  _textId->SetText(TextUtils::GetPlayerIdForDisplay());
}

void ScreenSplashArt::OnTimeSynced(bool isOnline) {
  if (isOnline) {
    // Each successful connection allows the update modal again; putting the update off withdraws
    // that.
    _isCanForceUpdate = true;
    HasInternet().Forget();
  } else {
    UiExtension::OpenModalTryAgain(
        LocalizationUtils::GetCommon("Connection_error"), [this] { OnClickTryAgain(); }, false, false)
        .Forget();
  }
}

void ScreenSplashArt::OnClickTryAgain() {
  // Checks the connection afresh and sends the same signal, so a device that is still offline gets
  // the popup again.
  VodeMessenger::Publish(Signals::ApplicationTimeSynced, Singleton::Of<Platform::Device>().IsOnline());
}

Task<> ScreenSplashArt::HasInternet() {
  NimbrelCrashlytics::Record("[SCENE] Load Scene Async");
  // Does nothing if the cloud already runs, and tries again after a failure. The wait below looks
  // only at whether a start is in progress, so a failed one ends it too.
  GameManager::Instance().StartCloud().Forget();
  // Services on this machine answer within a few frames: without the bar's time the screen would only flicker.
  co_await WaitUntil([this] { return !GameManager::Instance().IsStartingCloud() && loadingBar->Fill() >= 1; });

  // The time request runs alongside; only the config is waited for before the version is checked.
  Singleton::Of<TimeSyncService>().UpdateDeltaTimeFromServer(true).Forget();
  co_await Singleton::Of<NimbrelRemoteConfig>().FetchData();
  if (_isCanForceUpdate && VersionService::IsNeedShowUpdatePopup()) {
    // No login is asked for on this branch. If the player chooses later, OnUpdateVersionLater runs
    // this method again with the flag cleared, and it then reaches the login.
    co_await UiManager::Instance().OpenModal(ModalKeys::ForceUpdate, {VersionService::IsCanUpdateLater()});
  } else {
    VodeMessenger::PublishInbound(Login::LoginInbound{.AuthMethod = Login::AuthMethod::LOGIN_AUTO});
  }
}

void ScreenSplashArt::OnUpdateVersionLater() {
  // The exchange lets only the first signal through; a repeated one finds false and starts no
  // second login.
  if (std::exchange(_isCanForceUpdate, false)) HasInternet().Forget();
}

void ScreenSplashArt::OnLogin(const Login::LoginOutbound& outbound) {
  NimbrelCrashlytics::Record("[SCENE] OnLoginOutbound");
  const std::string reason = LocalizationUtils::GetLogicCode(outbound.ResultCode);
  UpdateInfo(LocalizationUtils::GetCommon("Label_value_x_y", {LocalizationUtils::GetCommon("Login"), reason}));
  if (outbound.IsSuccess()) {
    OnLoginSuccess().Forget();
  } else if (outbound.ResultCode == LogicCode::DATA_CONFLICTED) {
    UiExtension::OpenModal(ModalKeys::Conflict, {*outbound.LoadResult}).Forget();
  } else {
    UiExtension::OpenModalTryAgain(
        LocalizationUtils::GetCommon("Login_failed_x", reason), [this] { HasInternet().Forget(); }, false, false)
        .Forget();
  }
}

Task<> ScreenSplashArt::OnLoginSuccess() {
  Singleton::Of<Manager::AdsManager>().Init();
  ActivityUtils::ShowCloud(true, false).Forget();
  Singleton::Of<Manager::AppsFlyerManager>().SendSessionEvent();
  Singleton::Of<Manager::ByteBrewManager>().SendSessionEvent();
  Singleton::Of<PurchaseManager>().Init();
  co_await EnterIsland();
  // EnterIsland has destroyed this screen's node by now, so nothing from here on may use its
  // members.
  NimbrelCrashlytics::StopLoading();
}

Task<> ScreenSplashArt::OnSwitchAccount() {
  co_await ActivityUtils::ShowCloud(true, false);
  // The old player's island must not carry over: the value -1 makes LoadAsset pick the start
  // island anew.
  Singleton::Of<SceneLoading>().CurrentMapId = SceneLoading::ChosenByPlayerState;
  co_await EnterIsland();
}

Task<> ScreenSplashArt::EnterIsland() {
  auto& loading = Singleton::Of<SceneLoading>();
  ShowPlayerId();
  NimbrelCrashlytics::Record("[SCENE] Load Asset");
  // The island comes before the characters, which are set up through the map manager that this
  // call ensures.
  loading.LoadAsset();
  NimbrelCrashlytics::Record("[SCENE] Load Character");
  loading.LoadCharacter();
  NimbrelCrashlytics::Record("[SCENE] Load Screen Gameplay");
  ScreenUtils::LoadScreenGameplay();
  NimbrelCrashlytics::Record("[SCENE] On Finish Load Scene");
  co_await loading.OnFinishLoadScene();

  VodeMessenger::PublishOutbound(Map::MapOpenOutbound());
  // The ticker starts only when the island, the characters and the gameplay screen are in place.
  // After an account switch this also ends the stop made in ReloadForNewAccount.
  Singleton::Of<TimeUpdateService>().StartUpdateTime();
  VodeMessenger::Publish(Signals::LoadingStatusFirstTime, true);
  GetNode().Destroy();
}

}  // namespace Game::Scripts
