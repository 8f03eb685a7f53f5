/*
 * Runs the main screen: it wires the buttons, fades the groups in and out around modals, and opens
 * and closes the menu. Initialize adds the click listeners and makes the first refresh, while
 * OnEnable subscribes to signals and applies what the tutorial lets the player see. Level-ups, new
 * days and other changes lead to SetupUI, which shows or hides buttons, reloads both strips and
 * may ask for mail. While the tutorial is showing, it alone switches the screen's input on and
 * off.
 */
#include "shell/main_screen/screen_game_play.h"

#include "engine/time/clocks.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/game_config.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "services/domain/analytics/button_tracker.h"
#include "services/domain/mail/mail_services.h"
#include "services/domain/review/android_review.h"
#include "shell/main_screen/button_flash_ads.h"
#include "shell/main_screen/scroll_event_view.h"
#include "shell/main_screen/scroll_pack_view.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts::UI {
namespace {

// From it on the player may sail, and mail is fetched.
constexpr int FirstVoyageLevel = 4;
// Counted from the last answer that succeeded, not from the last request.
constexpr double MailIntervalSeconds = 60;
constexpr float FadeSeconds = 0.2f;
constexpr float RevealSeconds = 0.25f;
constexpr float MenuScaleSeconds = 0.25f;
constexpr float MenuStaySeconds = 3;
// The second click of a double-click would close the menu that the first one opened.
constexpr double DoubleClickSeconds = 0.5;

// `seconds` is for the whole way. It replaces the fade that is running.
void Fade(Rect& group, bool isShown, float seconds = FadeSeconds) {
  const float alpha = isShown ? 1 : 0;
  Tween::KillAll(group);
  // Input changes at once and not at the end of the fade, so a group that is fading out can no
  // longer be clicked.
  group.TakesInput = isShown;
  // The time shrinks with the way that is left: from alpha 0.25 to 1 at 0.2 seconds it takes 0.15.
  // A group already at its target takes no time.
  Tween::Fade(group, alpha, seconds * std::abs(alpha - group.Alpha())).Eased(Ease::Linear);
}

// Starting from 0 gives a shown group the full fade of 0.25 seconds. With isShown false the group
// is gone at once, because no way is left to fade.
void Reveal(Rect& group, bool isShown) {
  group.SetAlpha(0);
  Fade(group, isShown, RevealSeconds);
}

// The callback keeps the bare pointer, so the modal's name must outlive the listener, as a
// constant does. Without logClick the click opens the modal and is not logged.
Callback Opener(const char* modal, void (*logClick)() = nullptr) {
  return [modal, logClick] {
    if (logClick) logClick();
    UiExtension::OpenModal(modal).Forget();
  };
}

void OpenShop() {
  FirebaseButtonTracker::LogShopInMainMenuClick();
  const bool isHome = Map::MapUtils::IsHomeMap(Map::CurrentIsland::Id());
  // The shop opens on buildings at home and on energy on other islands.
  UiExtension::OpenModal(ModalKeys::Shop, {isHome ? ShopTabCategory::BUILDING : ShopTabCategory::ENERGY}).Forget();
  TutorialManager::PublishTutorial(TutorialEvent::OnClickShop, true);
}

void OnClickCheckIn() {
  FirebaseButtonTracker::LogCheckInClick();
  const auto [isUnlocked, requirement] = Player::DailyReward().IsCheckInUnlocked();
  // A locked check-in answers with a toast naming the level it needs. The click has been logged by
  // then, so locked clicks count too.
  if (!isUnlocked) return ToastUtils::Show(LocalizationUtils::GetCommon("Unlock_at_level_x", requirement.levelNumber));
  UiExtension::OpenModal(ModalKeys::CheckIn).Forget();
}

}  // namespace

void ScreenGamePlay::Bind(Binder& bind) {
  bind(_canvasGroupPlayerInfo, "player_info");
  bind(_canvasGroupGamePlay, "game_play");
  bind(_canvasGroupBottomRight, "bottom_right");
  bind(_buttonIsland, "button_island");
  bind(buttonDailyTasks, "button_daily_tasks");
  bind(_buttonStorage, "button_storage");
  bind(_buttonShop, "button_shop");
  bind(_buttonMenu, "button_expand_menu");
  bind(_buttonMail, "button_mail");
  bind(_buttonSetting, "button_setting");
  bind(_buttonCheckIn, "button_check_in");
  bind(_buttonCheat, "button_cheat");
  bind(_toggleAutoPlay, "toggle_auto_play");
  bind(_expandMenu, "expand_menu");
  bind(_buttonFlashAds, "flash_ads");
  bind(_scrollEventView, "event_strip");
  bind(_scrollPackView, "pack_strip");
}

void ScreenGamePlay::OnEnable() {
  _subscriptions.On(Signals::ShowUIGamePlay, [this] { HideUIGamePlay(false, false); });
  _subscriptions.On(Signals::HideUIGamePlay, [this](bool isHidePlayerInfo) { HideUIGamePlay(true, isHidePlayerInfo); });
  _subscriptions.On(Signals::UpdateUIGamePlay, this, &ScreenGamePlay::SetupUI);
  _subscriptions.On<PlayerLevelUpOutbound>(this, &ScreenGamePlay::SetupUI);
  _subscriptions.On(Signals::NewDay, this, &ScreenGamePlay::SetupUI);
  _subscriptions.On(Signals::TriggerModalPiggyBank, this, &ScreenGamePlay::SetupUI);
  _subscriptions.On(Signals::TriggerReviewStore, Review::AndroidReview::RequestReview);
  _subscriptions.On<VodeMail::MailGetOutbound>([this](const VodeMail::MailGetOutbound& result) {
    // A failed answer leaves the time as it was, so it does not hold back the next request.
    if (!result.IsSuccess()) return;
    _lastTimeGetMail = FrameClock::Time();
    VodeMessenger::Publish(Signals::UpdateNotification, true);
  });
  // Reloads the pack strip alone; the event buttons and their countdowns stay as they are.
  _subscriptions.On(Signals::ReloadPackButton, [this] { ReloadButtonOnScreen(false); });
  // The end of loading must not give back input that the tutorial is holding; the tutorial has its
  // own event for that, below.
  _subscriptions.On(Signals::LoadingStatusFinished, [this](bool isFinish) {
    if (!TutorialManager::IsShowing()) OnEnableGraphicRaycaster(isFinish);
  });
  _subscriptions.On(TutorialEvent::EnableRaycasterScreenGamePlay, this, &ScreenGamePlay::OnEnableGraphicRaycaster);
  _subscriptions.On(TutorialEvent::ShowElementGamePlay, this, &ScreenGamePlay::TutorialShowElementGamePlay);
  _subscriptions.On(TutorialEvent::ShowElementPlayerInfo, this, &ScreenGamePlay::TutorialShowElementPlayerInfo);
  // Comes after the subscriptions, so that tutorial events published during the setup are already
  // heard.
  InitTutorial();
}

void ScreenGamePlay::InitTutorial() {
  TutorialManager::DefineButton(TutorialKey::BUTTON_SHOP, _buttonShop->GetRect());
  TutorialManager::DefineButton(TutorialKey::BUTTON_EXPAND_MENU, _buttonMenu->GetRect());
  TutorialManager::DefineButton(TutorialKey::BUTTON_SETTING, _buttonSetting->GetRect());
  // The three buttons are made known before the tutorial's data is set up, and what it wants shown
  // is read after that.
  TutorialManager::InitializeData();
  TutorialShowElementPlayerInfo(TutorialManager::IsShowUITop());
  TutorialShowElementGamePlay(TutorialManager::IsShowUIBottom());
}

void ScreenGamePlay::TutorialShowElementPlayerInfo(bool isEnable) {
  _isTutorialHandleUITop = !isEnable;
  Reveal(*_canvasGroupPlayerInfo, isEnable);
}

// HideUIGamePlay does not fade this group itself, so no flag has to be kept for it as for the
// counters.
void ScreenGamePlay::TutorialShowElementGamePlay(bool isEnable) { Reveal(*_canvasGroupBottomRight, isEnable); }

void ScreenGamePlay::Initialize(const Arguments&) {
  const bool isDevelopment = Singleton::Of<GameConfig>().isDevelopment;
  _buttonCheat->SetActive(isDevelopment);
  _toggleAutoPlay->SetActive(isDevelopment);
  InitListener();
  // The strips' parts are initialized before SetupUI, which reloads the pack strip.
  _buttonFlashAds->Initialize();
  _scrollPackView->Initialize();
  SetupUI();
}

// On entering, the player is taken off the island of an event that is over, and the last ranking
// is checked for a reward.
void ScreenGamePlay::DidPushEnter() { _scrollEventView->EndCurrentEvent().Forget(); }

void ScreenGamePlay::InitListener() {
  AddListener(_buttonIsland, this, [] { UiExtension::OpenModalIsland(); });
  AddListener(_buttonStorage, this, Opener(ModalKeys::Storage, FirebaseButtonTracker::LogStorageInMainMenuClick));
  AddListener(_buttonShop, this, OpenShop);
  AddListener(_buttonMenu, this, &ScreenGamePlay::OnClickMenu);
  AddListener(_buttonMail, this, Opener(ModalKeys::Mail, FirebaseButtonTracker::LogMailClick));
  AddListener(_buttonSetting, this, Opener(ModalKeys::Setting, FirebaseButtonTracker::LogSettingClick));
  AddListener(_buttonCheckIn, this, OnClickCheckIn);
  AddListener(_buttonCheat, this, Opener(ModalKeys::Cheat));
  AddListener(buttonDailyTasks, this, Opener(ModalKeys::DailyTasks));
  // Closing a modal of either layer is a chance to look for mail. GetMailData holds the pace, so
  // closing many in a row does no harm.
  const auto onAfterPopModal = [this](const std::string&) { GetMailData(); };
  UiManager::Instance().Modals().Popped.Add(*this, onAfterPopModal);
  UiManager::Instance().AboveModals().Popped.Add(*this, onAfterPopModal);
}

void ScreenGamePlay::SetupUI() {
  _buttonIsland->SetActive(Player::Money().Level >= FirstVoyageLevel);
  // Daily tasks need both the unlocked feature and an event that is open now.
  buttonDailyTasks->SetActive(PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::EVENT_PLAY) &&
                              Singleton::Of<Vode::Event::EventTimeService>().GetOpenEvent(true));
  ReloadButtonOnScreen(true);
  if (Player::Money().Level >= FirstVoyageLevel) GetMailData();
}

void ScreenGamePlay::GetMailData() {
  // A success at 100 seconds blocks requests up to and including 160. Before the first success
  // there is no time to compare, and the request goes out.
  if (_lastTimeGetMail && FrameClock::Time() - *_lastTimeGetMail <= MailIntervalSeconds) return;
  VodeMessenger::PublishInbound(VodeMail::MailGetInbound());
}

void ScreenGamePlay::ReloadButtonOnScreen(bool withEvents) {
  // The exchange raises the flag and returns its old value: the outer call reads false and goes
  // on, a call from inside it reads true and leaves.
  if (std::exchange(_isReloadingButton, true)) return;
  Log::Guard([&] {
    if (withEvents) _scrollEventView->Reload();
    _scrollPackView->Reload();
  });
  _isReloadingButton = false;
}

void ScreenGamePlay::HideUIGamePlay(bool isHide, bool isHidePlayerInfo) {
  if (!TutorialManager::IsShowing()) OnEnableGraphicRaycaster(!isHide);
  Fade(*_canvasGroupGamePlay, !isHide);
  // The two groups part ways here: HideUIGamePlay(true, false) fades out the buttons but keeps the
  // counters visible, for modals that need them.
  if (isHide || !_isTutorialHandleUITop) Fade(*_canvasGroupPlayerInfo, !isHidePlayerInfo);
  if (isHide) {
    // The running motion is stopped before the node is switched off, so its delayed close cannot
    // reach a menu opened later.
    _menuMotion.Kill();
    _expandMenu->SetActive(false);
  } else {
    _buttonFlashAds->TriggerShowButtonAds(1);
    // The event buttons listen to this signal and work out their alert dots anew.
    VodeMessenger::Publish(Signals::UpdateNotification, false);
  }
}

void ScreenGamePlay::OnClickMenu() {
  FirebaseButtonTracker::LogMenuInMainMenuClick();
  // A menu that is shrinking is still active, so a click on it then does not open it again.
  if (_expandMenu->IsActiveSelf()) {
    if (FrameClock::Time() - _menuOpenedAt < DoubleClickSeconds) return;
    return DisableExpandMenu();
  }
  _menuOpenedAt = FrameClock::Time();
  // Set to nothing before the node is switched on, so the menu does not flash at full size.
  _expandMenu->SetLocalScale(0);
  _expandMenu->SetActive(true);
  // The stay includes the opening: 0.25 seconds of growth and a pause of 2.75 make 3, and then the
  // menu closes by itself.
  _menuMotion = Tween::Sequence(*this)
                    .Then(Tween::Scale(*_expandMenu, 1, MenuScaleSeconds).Eased(Ease::OutBack))
                    .Pause(MenuStaySeconds - MenuScaleSeconds)
                    .OnComplete([this] { DisableExpandMenu(); });
}

void ScreenGamePlay::DisableExpandMenu() {
  // Ends the opening sequence with its pending close, so a click during the stay does not lead to
  // a second closing.
  _menuMotion.Kill();
  // The node stays active until it has shrunk to nothing, or the closing would not be seen.
  _menuMotion = Tween::Scale(*_expandMenu, 0, MenuScaleSeconds).OnComplete([this] { _expandMenu->SetActive(false); });
}

}  // namespace Game::Scripts::UI
