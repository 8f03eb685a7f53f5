/*
 * Opens the waiting popups one at a time. Signals record what is due and, apart from a level-up,
 * ask for a run; after a short delay OpenNext picks the first popup that may open, and the closing
 * of a modal asks for the next run. What a run cannot show yet stays recorded for a later one.
 */
#include "ui/main_screen/popup_scheduler.h"

#include "player/domain/player.h"
#include "player/domain/player_daily_reward.h"
#include "quests/domain/messages.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/overlays/loading_overlays.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::UI {
namespace {

constexpr float SettleSeconds = 0.2f;

bool Open(const char* modal, Arguments args = {}) {
  UiExtension::OpenModal(modal, std::move(args)).Forget();
  return true;
}

bool OpenIfRaised(bool& flag, const char* modal, Arguments args = {}) {
  // The flag is lowered before the modal opens, so the run that follows its closing does not open
  // it again.
  return std::exchange(flag, false) && Open(modal, std::move(args));
}

}  // namespace

void PopupScheduler::OnCreate() {
  const auto onAfterPopModal = [this](const std::string&) { AutoOpenModal(); };
  UiManager::Instance().Modals().Popped.Add(*this, onAfterPopModal);
  UiManager::Instance().AboveModals().Popped.Add(*this, onAfterPopModal);
}

void PopupScheduler::OnEnable() {
  _subscriptions.On(Signals::AutoOpenModal, this, &PopupScheduler::AutoOpenModal);
  // The level counter asks for the run, once the experience has flown in.
  _subscriptions.On<PlayerLevelUpOutbound>(
      [this](const PlayerLevelUpOutbound& result) { _playerLevelUpOutbound = result; });
  _subscriptions.On(Signals::NewDay, [this] {
    _isAlreadyDailyCheckIn = false;
    AutoOpenModal();
  });
  _subscriptions.On(Signals::TryClaimMerchantReward, [this](const std::vector<Resource>& rewards) {
    if (rewards.empty()) return;
    _merchantRewards = rewards;
    AutoOpenModal();
  });
  _subscriptions.On(Signals::TriggerConversation, this, &PopupScheduler::TriggerQuestConversation);
  // This message is what takes an id out of the queue; opening its conversation does not.
  _subscriptions.On<Vode::Quest::QuestConversationOpenOutbound>(
      [this](const auto& result) { std::erase(_questConversations, result.QuestId); });
  RaiseOn(Signals::TriggerModalPiggyBank, _isTriggerPiggyBank);
  RaiseOn(Signals::TriggerRemoveAds, _isTriggerRemoveAds);
  RaiseOn(Signals::TriggerReview, _isTriggerReview);
}

// The flag is captured by reference, so it must outlive the subscription.
void PopupScheduler::RaiseOn(const Channel<bool>& signal, bool& flag) {
  _subscriptions.On(signal, [this, &flag] {
    flag = true;
    AutoOpenModal();
  });
}

void PopupScheduler::AutoOpenModal() {
  After(SettleSeconds, [this] { OpenNext(); });
}

void PopupScheduler::OpenNext() {
  const auto map = MapManager::Instance();
  // The run is delayed, and the pop listeners are added in OnCreate rather than OnEnable, so it
  // can arrive when there is no map or this is disabled.
  if (!map || !IsActiveAndEnabled()) return;
  if (!TutorialManager::IsCompleted()) TutorialManager::TurnOnTutorial();
  if (UiManager::Instance().Activities().Find(ActivityLoading::Address)) return;
  // A level-up comes before the tutorial check, so it can open during a tutorial, which otherwise
  // lets only quest conversations through.
  if (!map->pickItemController->CanAutoOpenModal(true) || OpenPopupLevelUp()) return;
  if (TutorialManager::IsShowing()) return OpenQuestConversation();

  if (OpenPopupDailyCheckIn() || OpenPopupMerchantReward()) return;
  if (OpenIfRaised(_isTriggerPiggyBank, ModalKeys::PiggyBank)) return;
  if (OpenIfRaised(_isTriggerRemoveAds, ModalKeys::RemoveAds)) return;
  if (OpenIfRaised(_isTriggerReview, ModalKeys::Rating, {true})) return;
  OpenQuestConversation();
}

void PopupScheduler::TriggerQuestConversation(int questId) {
  if (std::ranges::count(_questConversations, questId) == 0) _questConversations.push_back(questId);
  AutoOpenModal();
}

void PopupScheduler::OpenQuestConversation() {
  if (_questConversations.empty()) return;
  // A copy, since the handler of QuestConversationOpenOutbound may erase the front while the
  // messages below go out.
  const int questId = _questConversations.front();
  if (Vode::Quest::QuestExtension::IsHasConversation(questId)) {
    Open(ModalKeys::Conversation, {questId});
    return;
  }
  // A quest without a conversation is reported as opened and finished at once, with no modal.
  VodeMessenger::PublishInbound(Vode::Quest::QuestConversationOpenInbound{.QuestId = questId});
  VodeMessenger::Publish(Signals::FinishConversation, questId);
  // No modal will close to start the next run.
  if (!_questConversations.empty()) AutoOpenModal();
}

bool PopupScheduler::OpenPopupLevelUp() {
  const auto levelUp = std::exchange(_playerLevelUpOutbound, std::nullopt);
  return levelUp && Open(ModalKeys::LevelUpReward, {*levelUp});
}

bool PopupScheduler::OpenPopupDailyCheckIn() {
  const PlayerDailyReward& daily = Player::DailyReward();
  if (_isAlreadyDailyCheckIn || !daily.IsCheckInUnlocked().first || !daily.IsCheckInCanClaim()) return false;
  // Set on opening rather than on claiming, so closing the modal unclaimed does not bring it back
  // until NewDay clears the flag.
  _isAlreadyDailyCheckIn = true;
  return Open(ModalKeys::CheckIn);
}

bool PopupScheduler::OpenPopupMerchantReward() {
  if (_merchantRewards.empty()) return false;
  UiExtension::OpenModalReward(std::exchange(_merchantRewards, {})).Forget();
  return true;
}

}  // namespace Game::Scripts::UI
