// The day's tasks, a slot each, under their bar of chests.
#pragma once

#include "events/domain/state/player_daily_task.h"
#include "events/view/daily_tasks/daily_task_slot.h"
#include "events/view/daily_tasks/ui_milestone_reward.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts {
// A forward declaration is enough here, as the class is used just as the argument of Ref.
class TextTimerCountdown;
}

namespace Game::Scripts::UI {

class ModalDailyTasks : public GameModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  // Takes its result by value, so that the coroutine's frame keeps a copy that outlives the
  // caller's message if the body suspends. SpawnMoreTask holds its slot the same way.
  Task<> OnCompletedQuestOutbound(DailyTask::DailyTaskCompleteOutbound result);
  Task<> SpawnMoreTask(Ref<DailyTaskSlot> slot);
  Ref<DailyTaskSlot> FindSlot(int questId) const;
  Shared<DailyTask::DailyTaskQuest> NextUnshownTask() const;
  void UpdateTextTaskComplete();

  Ref<UIMilestoneReward> _uiMilestoneReward;
  Ref<TextTimerCountdown> _timerDaily, _timerEvent;
  Ref<Label> _textCompletedTask;
  std::vector<Ref<DailyTaskSlot>> _dailyTaskSlots;
};

}  // namespace Game::Scripts::UI
