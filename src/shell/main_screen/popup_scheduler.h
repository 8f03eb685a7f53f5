// Collects the popups that nobody asked for and opens them one at a time, whenever nothing else is on the screen.
#pragma once

#include <optional>

#include "events/domain/messages.h"
#include "kernel/domain/messages.h"
#include "shell/main_screen/scroll_pack_view.h"
#include "shop/domain/purchases/pack_lookups.h"

namespace Game::Scripts::UI {

// Each opener says whether it opened something, and then has used its item up. Nothing here is saved.
class PopupScheduler : public Component {
 public:
  // Replaces the starter, selection and limited packs that wait to be announced. Returns whether there are any.
  bool TriggerPacks();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }

  // Opens at most one popup; the next run comes when that has closed.
  void AutoOpenModal();
  void OpenNext();
  void OnPlayerLevelUp(const PlayerLevelUpOutbound& result);
  // Makes the signal set the flag and run the scheduler.
  void RaiseOn(const Channel<bool>& signal, bool& flag);

  bool OpenPopupLevelUp();
  bool OpenPopupDailyCheckIn();
  bool OpenPopupRankingReward();
  bool OpenPopupMerchantReward();
  bool OpenPopupOffer();
  bool OpenPopupSelectionPack();
  bool OpenPopupEventPack();
  void TriggerStarterPacks() { _starterPacks = PurchaseStarterPackUtils::GetStarterPacks(); }
  void TriggerSelectionPacks() { _selectionPacks = PurchaseStarterPackUtils::GetNewSelectionPacks(); }
  void TriggerLimitedPacks() { _limitedPacks = PurchaseLimitedPackUtils::GetNewLimitedPacks(); }
  void TriggerEventPack(const EventPackGroups& groups);
  void TriggerQuestConversation(int questId);
  void OpenQuestConversation();

  std::optional<PlayerLevelUpOutbound> _playerLevelUpOutbound;
  std::optional<Vode::Ranking::RankingRewardGetOutbound> _rankingRewardGetOutbound;
  std::vector<Resource> _merchantRewards;
  ProductIds _starterPacks, _selectionPacks, _limitedPacks;
  OrderedMap<int, ProductIds> _eventPackDisplayGroup;
  // Quest ids. Each stays until the rules have heard that it was opened.
  std::vector<int> _questConversations;
  bool _isAlreadyDailyCheckIn = false;
  bool _isTriggerPiggyBank = false;
  bool _isTriggerRemoveAds = false;
  bool _isTriggerReview = false;
  // A run found rewards in flight and left its popup for the last of them to land.
  bool _isWaitingForLanding = false;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
