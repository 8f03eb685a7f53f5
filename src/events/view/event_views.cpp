#include "events/view/event_views.h"

#include "engine/ui/ui_components.h"
#include "events/view/check_in/check_in_time_view.h"
#include "events/view/check_in/item_check_in_day.h"
#include "events/view/check_in/item_check_in_gift.h"
#include "events/view/check_in/modal_check_in.h"
#include "events/view/daily_tasks/daily_task_slot.h"
#include "events/view/daily_tasks/modal_daily_tasks.h"
#include "events/view/daily_tasks/ui_milestone_reward_item.h"
#include "events/view/event_quests/event_quest_milestone_item_view.h"
#include "events/view/event_quests/modal_event_quest.h"
#include "events/view/event_quests/modal_select_quest_reward.h"
#include "events/view/gift_view.h"
#include "events/view/ranking/modal_event_reward.h"
#include "events/view/ranking/modal_ranking.h"
#include "events/view/ranking/ranking_challenge_item_view.h"
#include "events/view/ranking/ranking_item_view.h"
#include "events/view/scroll_arrows.h"

namespace Game::Scripts {

void RegisterEventViews() {
  using namespace UI;
  RegisterWidgets<GiftView, ScrollArrows>();
  RegisterWidgets<ModalCheckIn, ItemCheckInDay, ItemCheckInGift, CheckInTimeView>();
  RegisterWidgets<ModalDailyTasks, DailyTaskSlot, UIMilestoneReward, UIMilestoneRewardItem>();
  RegisterWidgets<ModalEventQuest, EventQuestItemView, EventQuestMilestoneView, EventQuestMilestoneItemView>();
  RegisterWidgets<ModalSelectQuestReward>();
  RegisterWidgets<ModalRanking, RankingItemView, RankingChallengeItemView, ModalEventReward>();
}

}  // namespace Game::Scripts
