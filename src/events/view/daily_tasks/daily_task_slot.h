// One of the day's tasks: what it asks, how far it has come, and the buttons that claim or skip it.
#pragma once

#include "events/domain/state/player_daily_task.h"
#include "events/view/daily_tasks/ui_milestone_reward.h"
#include "ui/modals/game_modal.h"
#include "ui/widgets/reward_item_view.h"

namespace Game::Scripts::UI {

class DailyTaskSlot : public Widget {
 public:
  static constexpr int NoTask = -1;

  int Id() const { return _questEntry ? _questEntry->questId : NoTask; }
  // Without a task, or a row for it, the slot says that all is done.
  void ShowQuest(const Shared<DailyTask::DailyTaskQuest>& task);
  // Brings the count, the fill and the buttons up to the task's progress, while the task is open.
  void RefreshProgress();
  // Flies the rewards, which have been paid already, to `target`.
  Task<> ClaimSuccess(Ref<Node> target);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ShowProgress();
  void OnClickFind();
  void OnClickClaim();

  Ref<GameModal> _modal;
  Ref<Node> _infoView, _completedView, _highlightDone, _rectRewards;
  Ref<Button> _buttonFind, _buttonClaim;
  Ref<Label> _textTaskName, _textProgress;
  Ref<Image> _iconQuestTarget;
  Ref<Slider> _fillProgress;
  Ref<Node> _fillDone;
  Shared<DailyTask::DailyTaskQuest> _task;
  const Csv::QuestData::Entry* _questEntry = nullptr;
  PooledViews<RewardItemView> _listItemsView{RewardItemView::Address};
};

}  // namespace Game::Scripts::UI
