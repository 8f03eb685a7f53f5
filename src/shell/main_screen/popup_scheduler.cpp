/*
 * Parks what signals and results announce in fields, and opens it one popup at a time.
 * `AutoOpenModal` starts a run after a short delay, and `OpenNext` opens the first thing waiting
 * in a fixed order, from a level-up down to a quest conversation. A closing modal starts the next
 * run, so the queue drains by itself. A run that is held back, by loading or by flying rewards for
 * instance, leaves what is parked for a later one.
 */
#include "shell/main_screen/popup_scheduler.h"

#include "events/domain/schedule/event_time_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "login/domain/player_service.h"
#include "quests/domain/messages.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shell/main_screen/flying_rewards.h"
#include "shop/domain/purchases/pack_lookups.h"
#include "ui/overlays/activity_loading.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::UI {
namespace {

constexpr float SettleSeconds = 0.2f;

bool Open(const char* modal, Arguments args = {}) {
  UiExtension::OpenModal(modal, std::move(args)).Forget();
  // Always true, so that an opener can end its chain of conditions with this call and report that
  // the run is spent.
  return true;
}

bool OpenIfRaised(bool& flag, const char* modal, Arguments args = {}) {
  // Lowers the flag in the same step that reads it, so one signal leads to one popup.
  return std::exchange(flag, false) && Open(modal, std::move(args));
}

bool OpenWithAll(std::vector<std::string>& packs, const char* modal) {
  // One popup announces the whole list, which is emptied as it is handed over.
  return !packs.empty() && Open(modal, {std::exchange(packs, {}), true, false});
}

// Null unless an event is open.
Vode::Event::PlayerEventJoinState* SeasonState() {
  const auto event = Singleton::Of<Vode::Event::EventTimeService>().GetOpenEvent(true);
  if (!event) return nullptr;
  // Points into the player's state rather than at a copy, so the counts raised through it are
  // there to be saved.
  return Player::Money().EventJoinStates.Find(Vode::Ranking::RankingUtils::GetRankingKey(event->Type, event->Season));
}

}  // namespace

void PopupScheduler::OnCreate() {
  // Added once at creation and not cleared on disabling, which is why `OpenNext` checks that the
  // component is enabled.
  const auto onAfterPopModal = [this](const std::string&) { AutoOpenModal(); };
  UiManager::Instance().Modals().Popped.Add(*this, onAfterPopModal);
  UiManager::Instance().AboveModals().Popped.Add(*this, onAfterPopModal);
}

void PopupScheduler::OnEnable() {
  _subscriptions.On(Signals::AutoOpenModal, this, &PopupScheduler::AutoOpenModal);
  _subscriptions.On<PlayerLevelUpOutbound>(this, &PopupScheduler::OnPlayerLevelUp);
  _subscriptions.On(Signals::NewDay, [this] {
    // Lets a session that runs into a new day offer the check-in again.
    _isAlreadyDailyCheckIn = false;
    AutoOpenModal();
  });
  _subscriptions.On<Vode::Ranking::RankingRewardGetOutbound>([this](const auto& result) {
    if (!result.IsSuccess()) return;
    _rankingRewardGetOutbound = result;
    AutoOpenModal();
  });
  _subscriptions.On(Signals::TryClaimMerchantReward, [this](const std::vector<Resource>& rewards) {
    if (rewards.empty()) return;
    _merchantRewards = rewards;
    AutoOpenModal();
  });
  _subscriptions.On(Signals::TriggerConversation, this, &PopupScheduler::TriggerQuestConversation);
  _subscriptions.On<Vode::Quest::QuestConversationOpenOutbound>(
      [this](const auto& result) { std::erase(_questConversations, result.QuestId); });
  _subscriptions.On(Signals::TriggerEventPack, this, &PopupScheduler::TriggerEventPack);
  _subscriptions.On(Signals::FlyingItemReached, [this](const Resource&) {
    // Only a run that was held back needs this; otherwise the end of every flight would start one.
    if (_isWaitingForLanding && !GetNode().Get<FlyingRewards>()->IsFlying()) AutoOpenModal();
  });
  RaiseOn(Signals::TriggerModalPiggyBank, _isTriggerPiggyBank);
  RaiseOn(Signals::TriggerRemoveAds, _isTriggerRemoveAds);
  RaiseOn(Signals::TriggerReview, _isTriggerReview);
}

// The level counter asks for the run, once the experience has flown in. Levels gained until then share one popup.
void PopupScheduler::OnPlayerLevelUp(const PlayerLevelUpOutbound& result) {
  // Stores the new result and takes out the one still waiting. If a rise from level 4 waits when
  // one from level 5 arrives, the later result stays, but with 4 as its old level and the rewards
  // of both.
  const auto waiting = std::exchange(_playerLevelUpOutbound, result);
  if (!waiting) return;
  std::vector<Resource> rewards = waiting->Rewards;
  rewards.insert(rewards.end(), result.Rewards.begin(), result.Rewards.end());
  _playerLevelUpOutbound->Rewards = ResourceUtils::Combine(rewards);
  _playerLevelUpOutbound->OldLevel = waiting->OldLevel;
}

void PopupScheduler::RaiseOn(const Channel<bool>& signal, bool& flag) {
  // The flag is captured by reference, so it has to be a member that lives as long as the
  // subscription.
  _subscriptions.On(signal, [this, &flag] {
    flag = true;
    AutoOpenModal();
  });
}

void PopupScheduler::AutoOpenModal() {
  // Whatever arrives during the delay is parked before the run, so the order in `OpenNext` decides
  // and not the order of arrival: a level-up 0.1 s after a piggy bank signal still goes first.
  After(SettleSeconds, [this] { OpenNext(); });
}

void PopupScheduler::OpenNext() {
  const auto map = MapManager::Instance();
  // The island may have gone, or this component been disabled, during the delay.
  if (!map || !IsActiveAndEnabled()) return;
  if (!TutorialManager::IsCompleted()) TutorialManager::TurnOnTutorial();
  if (UiManager::Instance().Activities().Find(ActivityLoading::Address)) return;
  if (!map->pickItemController->CanAutoOpenModal(true)) return;
  // The popups wait for the rewards that still fly to land, so that none crosses their words; the last landing runs
  // the scheduler again. A conversation waits too: it hides the counters that the rewards fly to.
  _isWaitingForLanding = GetNode().Get<FlyingRewards>()->IsFlying();
  if (_isWaitingForLanding) return;
  if (OpenPopupLevelUp()) return;
  // While a tutorial shows, only level-ups and conversations get through; the rest stays parked.
  if (TutorialManager::IsShowing()) return OpenQuestConversation();

  // Must precede the check-in, which reads the daily state that a new day changes.
  Singleton::Of<PlayerService>().CalculateNewDay();
  // The first opener to return true ends the run, so this order is the priority.
  if (OpenPopupDailyCheckIn() || OpenPopupRankingReward() || OpenPopupMerchantReward() || OpenPopupOffer()) return;
  if (OpenIfRaised(_isTriggerReview, ModalKeys::Rating, {true})) return;
  OpenQuestConversation();
}

void PopupScheduler::TriggerQuestConversation(int questId) {
  // A quest triggered twice before its turn is queued once.
  if (std::ranges::count(_questConversations, questId) == 0) _questConversations.push_back(questId);
  AutoOpenModal();
}

void PopupScheduler::OpenQuestConversation() {
  if (_questConversations.empty()) return;
  const int questId = _questConversations.front();
  if (Vode::Quest::QuestExtension::IsHasConversation(questId)) {
    Open(ModalKeys::Conversation, {questId});
    return;
  }
  // A quest without a conversation is reported as opened at once. Its id is not removed here but
  // by the handler of the answering result, as for one that is shown.
  VodeMessenger::PublishInbound(Vode::Quest::QuestConversationOpenInbound{.QuestId = questId});
  VodeMessenger::Publish(Signals::FinishConversation, questId);
  // No modal will close to start the next run.
  if (!_questConversations.empty()) AutoOpenModal();
}

bool PopupScheduler::OpenPopupLevelUp() {
  const auto levelUp = std::exchange(_playerLevelUpOutbound, std::nullopt);
  if (!levelUp) return false;
  // The pack lists are read again before the popup opens, so that packs due at the new level can
  // follow when it closes.
  TriggerStarterPacks();
  TriggerSelectionPacks();
  return Open(ModalKeys::LevelUpReward, {*levelUp});
}

bool PopupScheduler::OpenPopupDailyCheckIn() {
  const PlayerDailyReward& daily = Player::DailyReward();
  if (_isAlreadyDailyCheckIn || !daily.IsCheckInUnlocked().first || !daily.IsCheckInCanClaim()) return false;
  // Set on opening, not on claiming: a player who closes the popup unclaimed is not asked again
  // until `NewDay`.
  _isAlreadyDailyCheckIn = true;
  return Open(ModalKeys::CheckIn);
}

bool PopupScheduler::OpenPopupRankingReward() {
  const auto reward = std::exchange(_rankingRewardGetOutbound, std::nullopt);
  // A result without a place above zero is used up silently.
  return reward && reward->Position > 0 && Open(ModalKeys::EventReward, {*reward});
}

bool PopupScheduler::OpenPopupMerchantReward() {
  if (_merchantRewards.empty()) return false;
  UiExtension::OpenModalReward(std::exchange(_merchantRewards, {})).Forget();
  return true;
}

// Only fills the lists; it does not start a run itself.
bool PopupScheduler::TriggerPacks() {
  TriggerStarterPacks();
  TriggerSelectionPacks();
  TriggerLimitedPacks();
  return !_starterPacks.empty() || !_selectionPacks.empty() || !_limitedPacks.empty();
}

// A group's first pack says how often in a season the group may open by itself.
void PopupScheduler::TriggerEventPack(const EventPackGroups& groups) {
  _eventPackDisplayGroup.clear();
  const auto* season = SeasonState();
  if (!season) return;
  for (const auto& [group, packs] : groups) {
    if (packs.empty()) continue;
    // With a limit of 2, a group passes at counts 0 and 1 and is left out at 2.
    if (season->EventPackStates.GetOrDefault(packs.front().vodeProductId) >= packs.front().displayLimit) continue;
    _eventPackDisplayGroup.Replace(group, ProductIdsOf(packs));
  }
  AutoOpenModal();
}

bool PopupScheduler::OpenPopupOffer() {
  return OpenPopupSelectionPack() || OpenWithAll(_starterPacks, ModalKeys::StarterPack) ||
         OpenWithAll(_limitedPacks, ModalKeys::LimitedPack) ||
         OpenIfRaised(_isTriggerPiggyBank, ModalKeys::PiggyBank) || OpenPopupEventPack() ||
         OpenIfRaised(_isTriggerRemoveAds, ModalKeys::RemoveAds);
}

bool PopupScheduler::OpenPopupSelectionPack() {
  if (_selectionPacks.empty()) return false;
  const std::string key = _selectionPacks.front();
  // Selection packs get a popup each. The key was copied first because erasing destroys the string
  // it came from.
  _selectionPacks.erase(_selectionPacks.begin());
  return Open(ModalKeys::SelectionPack, {key});
}

bool PopupScheduler::OpenPopupEventPack() {
  // The season is looked up again since the event may have closed after the groups were parked.
  auto* season = _eventPackDisplayGroup.empty() ? nullptr : SeasonState();
  if (!season) return false;
  // A copy, not a reference: the ids are still needed after the entry is erased.
  const auto [group, ids] = *_eventPackDisplayGroup.begin();
  _eventPackDisplayGroup.erase(group);
  for (const std::string& id : ids) ++season->EventPackStates[id];
  // The counts limit the showings of a season, across restarts too.
  Singleton::Of<SnapshotService>().Save();
  return Open(ModalKeys::EventPack, {ids});
}

}  // namespace Game::Scripts::UI
