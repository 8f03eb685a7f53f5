/*
 * Decides whether a button's dot is lit by asking the player's state afresh at each refresh. The
 * type, from the template or `SetupType`, selects the question that `IsWaiting` answers. Refreshes
 * come on enabling, on a signal, on a new day and, for daily tasks, when a quest is completed, so
 * another change of state shows only at the next of these.
 */
#include "shell/main_screen/notification_dot_view.h"

#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "quests/domain/messages.h"
#include "services/domain/mail/mail_services.h"
#include "services/domain/state/player_tracking.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

using enum NotificationType;

// Below it neither mail nor the community calls for attention.
constexpr int FirstSocialLevel = 5;

bool IsSocial() { return Player::Money().Level >= FirstSocialLevel; }

bool HasShopAdvertOrGift() {
  auto& slots = Player::DailyReward().AdsInShop;
  if (!slots.IsAdsUnlocked()) return false;
  // Brings the slots up to date before they are counted, so this check changes the player's state;
  // locked adverts are left untouched.
  slots.RefreshAdsStack();
  const auto isLeft = [](const auto& slot) { return slot.second > 0; };
  return std::ranges::any_of(slots.StackNumbers, isLeft) || std::ranges::any_of(slots.StackFreeNumbers, isLeft);
}

bool HasDailyTaskReward() {
  const auto& tasks = Player::DailyReward().PlayerDailyTask;
  const auto isFinished = [](const auto& task) { return task->Quest.State == Vode::Quest::QuestState::DONE_NOT_CLAIM; };
  const auto isReached = [&](const auto& row) { return tasks.IsCanClaimMilestone(row.second.milestone); };
  // Finished tasks and milestones count separately: a reached milestone keeps the dot lit after
  // each task's own reward has been claimed.
  return std::ranges::any_of(tasks.Quests, isFinished) ||
         std::ranges::any_of(VodeLoader::GetCsv<Csv::DailyTaskQuestMilestoneReward>().data, isReached);
}

bool IsWaiting(NotificationType type) {
  switch (type) {
    case DailyCheckIn:
      return Player::DailyReward().IsCheckInUnlocked().first && Player::DailyReward().IsCheckInCanClaim();
    // The menu's dot sums up what lies behind it. None of the three asks for `MainMenu` in turn,
    // so the recursion ends after one step.
    case MainMenu: return IsWaiting(DailyCheckIn) || IsWaiting(Community) || IsWaiting(Mail);
    case Energy: return HasShopAdvertOrGift();
    case Community:
    case ButtonSetting: return IsSocial() && !Player::Tracking().IsCommunityRewardClaimed;
    case Mail: return IsSocial() && Singleton::Of<VodeMail::MailService>().IsHasNewMail();
    case DailyTasks: return HasDailyTaskReward();
    // `EventQuest` and `None` end here, so their dot stays off unless a subclass overrides
    // `UpdateNotification`.
    default: return false;
  }
}

}  // namespace

void NotificationDotView::Read(const Attributes& read) {
  read(_notificationType, "type",
       {{"check_in", DailyCheckIn},
        {"main_menu", MainMenu},
        {"energy", Energy},
        {"community", Community},
        {"event_quest", EventQuest},
        {"none", None},
        {"mail", Mail},
        {"setting", ButtonSetting},
        {"daily_tasks", DailyTasks}});
}

void NotificationDotView::Bind(Binder& bind) { bind(_gameObjectNoti, "dot"); }

void NotificationDotView::OnEnable() {
  _subscriptions.On(Signals::UpdateNotification, this, &NotificationDotView::UpdateNotification);
  _subscriptions.On(Signals::NewDay, this, &NotificationDotView::UpdateNotification);
  // The type is looked at only on enabling, so `SetupType` must come earlier for this subscription
  // to be made.
  if (_notificationType == DailyTasks) {
    _subscriptions.On<Vode::Quest::QuestChangeOutbound>([this](const Vode::Quest::QuestChangeOutbound& result) {
      if (result.IsSuccess() && result.QuestUpdateType == Vode::Quest::QuestUpdateType::QUEST_COMPLETED)
        UpdateNotification();
    });
  }
  // Changes made while the widget was disabled went unheard, as its subscriptions were cleared.
  UpdateNotification();
}

void NotificationDotView::UpdateNotification() { _gameObjectNoti->SetActive(IsWaiting(_notificationType)); }

}  // namespace Game::Scripts::UI
