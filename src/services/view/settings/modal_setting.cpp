/*
 * Shows the stored settings as switches and writes a changed one back at once, with a second page
 * for the community. Initialize relies on the nodes that Bind has tied to the fields; it adds the
 * listeners, fills in the texts, sets the switches and opens the first page. The switches'
 * handlers are free functions that keep no reference to the modal: they work on the player's
 * settings and the audio manager.
 */
#include "services/view/settings/modal_setting.h"

#include "engine/locale/locale.h"
#include "kernel/domain/state/player.h"
#include "services/domain/analytics/button_tracker.h"
#include "services/domain/community/community_utils.h"
#include "services/domain/notifications/game_notifications_manager.h"
#include "startup/domain/messages.h"
#include "ui/lists/button_tab.h"
#include "ui/lists/modal_multi_tabs.h"
#include "ui/view.h"
#include "ui/view_utils.h"
#include "world/domain/current_island.h"

namespace Game::Scripts {
namespace {

// The pointer to member picks the flag, so one function serves the four switches. It saves on each
// change, so nothing has to be written when the modal closes.
void Store(bool PlayerSetting::* field, bool value) {
  Player::Setting().*field = value;
  Player::Setting().SaveSettings();
}

void TurnOnMusic(bool isOn) {
  FirebaseButtonTracker::LogMusicClick(isOn);
  AudioManager::Current().TurnOnMusic(isOn);
  Store(&PlayerSetting::IsMusicOn, isOn);
  // Turning the music on also names the track, that of the current island; turning it off needs
  // none.
  if (isOn) AudioManager::Current().PlayMusic(Map::CurrentIsland::Id());
}

void TurnOnSound(bool isOn) {
  FirebaseButtonTracker::LogSoundClick(isOn);
  AudioManager::Current().TurnOnSound(isOn);
  Store(&PlayerSetting::IsSoundOn, isOn);
}

void TurnOnNotification(bool isOn) {
  FirebaseButtonTracker::LogNotificationClick(isOn);
  Store(&PlayerSetting::IsNotification, isOn);
}

// The stored flag has the opposite sense: switch on means IsDisableGemWarning is false.
// SetUpSwitches inverts it again when reading, and the two must stay in step.
void TurnOnConfirmGem(bool isOn) { Store(&PlayerSetting::IsDisableGemWarning, !isOn); }

}  // namespace

void ModalSetting::Bind(Binder& bind) {
  bind(toggleSetting, "tab_setting");
  bind(toggleCommunity, "tab_community");
  bind(settingFrame, "page_setting");
  bind(communityFrame, "page_community");
  bind(toggleMusic, "toggle_music");
  bind(toggleSound, "toggle_sound");
  bind(toggleNotification, "toggle_notification");
  bind(toggleConfirmGem, "toggle_confirm_gem");
  bind(_buttonChangeLanguage, "button_language");
  bind(languageName, "button_language/label");
  bind(buttonMyAccount, "button_account");
  bind(buttonSupport, "button_support");
  bind(_buttonCopy, "button_copy_id");
  bind(_userId, "player_id");
  bind(_version, "version");
}

void ModalSetting::Initialize(const Arguments&) {
  _hidesPlayerInfo = true;
  AddListener(_buttonChangeLanguage, this, [this] {
    FirebaseButtonTracker::LogLanguageClick();
    UiExtension::PopThenPushModal(ModalKeys::SelectLanguage, this);
  });
  AddListener(buttonMyAccount, this, [this] { UiExtension::PopThenPushModal(ModalKeys::MyAccounts, this); });
  AddListener(_buttonCopy, this, ClipboardUtils::CopyUserIdToClipboard);
  AddListener(buttonSupport, this, CommunityUtils::OpenFacebookCustomerSupport);
  _subscriptions.On<Login::LoginOutbound>(
      [](const Login::LoginOutbound& login) { ToastUtils::ShowLogicCode(login.ResultCode); });
  Locale::Changed().Add(*this, [this] { ShowTexts(); });
  // The listener above serves later changes of language; the first texts have to be filled in by
  // hand.
  ShowTexts();
  SetUpSwitches();
  SetUpTabs();
}

void ModalSetting::DidPushEnter() {
  Singleton::Of<LocalNotification::GameNotificationsManager>().RequestNotificationPermission().Forget();
}

void ModalSetting::SetUpSwitches() {
  const auto setUp = [](Toggle& toggle, bool isOn, void (*onChange)(bool)) {
    // The stored value goes in silently and before the handler is added. Otherwise opening the
    // modal could log a click and save the settings again.
    toggle.SetOnWithoutNotify(isOn);
    toggle.Changed.Add(onChange);
  };
  const PlayerSetting& setting = Player::Setting();
  setUp(*toggleMusic, setting.IsMusicOn, TurnOnMusic);
  setUp(*toggleSound, setting.IsSoundOn, TurnOnSound);
  setUp(*toggleNotification, setting.IsNotification, TurnOnNotification);
  setUp(*toggleConfirmGem, !setting.IsDisableGemWarning, TurnOnConfirmGem);
}

void ModalSetting::SetUpTabs() {
  toggleSetting->AddListener([this] { ShowPage(false); });
  toggleCommunity->AddListener([this] { ShowPage(true); });
  // Puts both pages and both tabs into a known state before the first click.
  ShowPage(false);
}

void ModalSetting::ShowPage(bool isCommunity) {
  settingFrame->SetActive(!isCommunity);
  toggleSetting->SetActiveName(!isCommunity);
  communityFrame->SetActive(isCommunity);
  toggleCommunity->SetActiveName(isCommunity);
}

void ModalSetting::ShowTexts() {
  toggleSetting->SetName(LocalizationUtils::GetGameUI("Setting"));
  toggleCommunity->SetName(LocalizationUtils::GetGameUI("Community"));
  _userId->SetText(TextUtils::GetPlayerIdForDisplay());
  _version->SetText(LocalizationUtils::GetCommon("Version_x", TextUtils::GetApplicationVersionForDisplay()));
  // The key is built from the locale's code: code "en" looks up "language_en", so a new language
  // needs such an entry in the "global" table.
  languageName->SetText(
      LocalizationUtils::ToLocalized("global", "language_" + LocalizationUtils::SelectedLocale().Code));
}

}  // namespace Game::Scripts
