#include "events/view/event_views.h"

#include "engine/ui/ui_components.h"
#include "events/view/check_in/modal_check_in.h"
#include "events/view/daily_tasks/modal_daily_tasks.h"
#include "events/view/event_quests/modal_event_quest.h"
#include "events/view/event_quests/modal_select_quest_reward.h"
#include "events/view/ranking/modal_event_reward.h"
#include "events/view/ranking/modal_ranking.h"

namespace Game::Scripts {

void RegisterEventViews() {
  using namespace UI;
  RegisterWidgets<GiftView, ScrollArrows>();
  RegisterWidgets<ModalCheckIn, ItemCheckInDay, ItemCheckInGift, CheckInTimeView>();
  RegisterWidgets<ModalDailyTasks, DailyTaskSlot, UIMilestoneReward, UIMilestoneRewardItem>();
  RegisterWidgets<ModalEventQuest, EventQuestItemView, EventQuestMilestoneView, EventQuestMilestoneItemView>();
  RegisterWidgets<ModalSelectQuestReward>();
  RegisterWidgets<ModalRanking, RankingItemView, RankingRewardItemView, RankingChallengeItemView, ModalEventReward>();
}

}  // namespace Game::Scripts
