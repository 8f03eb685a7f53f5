/*
 * Runs the daily tasks modal and its slots. Initialize gives each slot a task that no other slot
 * shows, then starts the timers and subscribes to results. A slot sends its claim as a message;
 * when the result arrives, the modal finds the slot by quest id, lets it fly its rewards, shrinks
 * it, and grows it again with the next task. Slots share the task objects of the day's list, so
 * new progress needs only a redraw.
 */
#include "events/view/daily_tasks/modal_daily_tasks.h"

#include "events/view/daily_tasks/daily_task_slot.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "quests/view/quest_util.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/text_timer_countdown.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::UI {
namespace {

constexpr Vec2 RewardViewport{72};
constexpr float RewardTextSize = 32;
constexpr double FlightSeconds = 2;
constexpr float SlotScaleSeconds = 0.3f;

// A reference to the player's record, not a copy, so each call sees the current lists.
const DailyTask::PlayerDailyTask& Today() { return Player::DailyReward().PlayerDailyTask; }

}  // namespace

void DailyTaskSlot::Bind(Binder& bind) {
  bind.Above(_modal);
  bind(_infoView, "info");
  bind(_completedView, "completed");
  bind(_highlightDone, "highlight");
  bind(_rectRewards, "rewards");
  bind(_buttonFind, "button_find");
  bind(_buttonClaim, "button_claim");
  bind(_textTaskName, "task_name");
  bind(_textProgress, "count");
  bind(_iconQuestTarget, "icon_target");
  bind(_fillProgress, "progress");
  bind(_fillDone, "progress_done");
}

void DailyTaskSlot::OnCreate() {
  AddListener(_buttonFind, this, &DailyTaskSlot::OnClickFind);
  AddListener(_buttonClaim, this, &DailyTaskSlot::OnClickClaim);
}

void DailyTaskSlot::ShowQuest(const Shared<DailyTask::DailyTaskQuest>& task) {
  // Shared, so the task stays alive here after it has left the day's list.
  _task = task;
  const auto& table = VodeLoader::GetCsv<Csv::DailyTaskQuestData>();
  // A missing row counts as no task: Id() then gives NoTask.
  _questEntry = task ? table.GetQuestEntry(task->Tier, task->Quest.QuestId) : nullptr;
  _infoView->SetActive(_questEntry != nullptr);
  _completedView->SetActive(!_questEntry);
  if (!_questEntry) return;

  Log::Info("Quest {} tier {}", Id(), task->Tier);
  _textTaskName->SetText(Quest::QuestUtil::GetQuestName(*_questEntry));
  _iconQuestTarget->SetSprite(SpriteUtils::GetSpriteQuestTarget(_questEntry->questType, _questEntry->targets.front()));
  ShowProgress();
  if (!task->Rewards) return;
  // Adds to the views already there, so ClaimSuccess has to clear them before the slot gets
  // another task.
  for (const auto& reward : *task->Rewards) {
    _listItemsView.Add(*_rectRewards).Init(reward.ToResource(), RewardViewport, RewardTextSize);
  }
}

// Uses _task and _questEntry unchecked, so both callers make sure of a row first.
void DailyTaskSlot::ShowProgress() {
  const auto& quest = _task->Quest;
  const int required = _questEntry->targets.front().targetNumber;
  // An empty list counts as 0, since front() on it would be undefined.
  const int64_t progress = quest.Progresses.empty() ? 0 : quest.Progresses.front();
  _textProgress->SetText(required < 1 ? "" : TextUtils::GetTextProgress(progress, required));
  // The minimum of 1 prevents a division by zero. Progress 3 of 5 fills 0.6.
  _fillProgress->SetFill(static_cast<float>(progress) / static_cast<float>(std::max(required, 1)));

  // The buttons follow the quest's state, not the count, so exactly one of them shows.
  const bool isDone = quest.State == Vode::Quest::QuestState::DONE_NOT_CLAIM;
  _fillDone->SetActive(isDone);
  _highlightDone->SetActive(isDone);
  _buttonClaim->SetActive(isDone);
  _buttonFind->SetActive(!isDone);
}

// A claimed task has left the day's list, and its slot keeps its claim hidden through the flight.
void DailyTaskSlot::RefreshProgress() {
  // Compares pointers: GetQuest returns an empty one when the task is gone, and another object if
  // a different task has its id.
  if (_questEntry && Today().GetQuest(Id()) == _task) ShowProgress();
}

void DailyTaskSlot::OnClickFind() {
  // Captures the row and not the slot, because the callback runs once the modal is closed.
  _modal->CloseThen([row = _questEntry] { FindUtils::FindTargetByEntry(*row); }).Forget();
}

void DailyTaskSlot::OnClickClaim() {
  VodeMessenger::PublishInbound(DailyTask::DailyTaskCompleteInbound{.QuestId = Id()});
}

Task<> DailyTaskSlot::ClaimSuccess(Ref<Node> target) {
  _buttonClaim->SetActive(false);
  for (const auto& view : _listItemsView) {
    VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI,
                           {{view->Resource()}, view->Position(), FlyingItemData::Direct, target});
  }
  // The reward views stay in place during the flight and are then cleared for the next task.
  co_await Delay(FlightSeconds);
  _listItemsView.Clear();
}

void ModalDailyTasks::Bind(Binder& bind) {
  bind(_uiMilestoneReward, "milestones");
  bind(_timerDaily, "timer_daily");
  bind(_timerEvent, "timer_event");
  bind(_textCompletedTask, "tasks_completed");
  bind(_dailyTaskSlots, "tasks");
}

void ModalDailyTasks::Initialize(const Arguments&) {
  _hidesPlayerInfo = true;
  OrderedMap<int, std::vector<Resource>> milestones;
  for (const auto& [points, row] : VodeLoader::GetCsv<Csv::DailyTaskQuestMilestoneReward>().data) {
    milestones.Replace(points, row.rewards);
  }
  _uiMilestoneReward->Initialize(milestones, MoneyType::DAILY_TASK_POINT);
  // Filled one by one, as NextUnshownTask skips what the earlier slots already show. With 3 tasks
  // for 4 slots, the last gets none.
  for (const auto& slot : _dailyTaskSlots) slot->ShowQuest(NextUnshownTask());
  UpdateTextTaskComplete();

  // Shared by both timers, so the modal closes when the day or the event ends, whichever is first.
  const auto onTimeEnded = [this] { CloseThen({}).Forget(); };
  _timerDaily->StartTimer(CountdownType::EndDay, onTimeEnded);
  _timerEvent->StartTimer(CountdownType::EndEvent, onTimeEnded,
                          LocalizationUtils::GetCommon("Dont_miss_out_daily_tasks"));
  _subscriptions.On<DailyTask::DailyTaskCompleteOutbound>(this, &ModalDailyTasks::OnCompletedQuestOutbound);
  // Work that goes on behind the modal counts here at once.
  _subscriptions.On<DailyTask::DailyTaskChangeOutbound>([this] {
    for (const auto& slot : _dailyTaskSlots) slot->RefreshProgress();
  });
}

Task<> ModalDailyTasks::OnCompletedQuestOutbound(DailyTask::DailyTaskCompleteOutbound result) {
  if (!result.IsSuccess()) co_return;
  // If no slot shows the quest, only the milestones and the count are updated.
  if (const auto slot = FindSlot(result.QuestId)) {
    // The order matters: the rewards start from the slot while it is visible, and its task is
    // changed only at scale 0.
    co_await slot->ClaimSuccess(_uiMilestoneReward->FlyingTarget());
    co_await Tween::Scale(slot->GetNode(), 0, SlotScaleSeconds);
    co_await SpawnMoreTask(slot);
  }
  _uiMilestoneReward->UpdateFillValue();
  UpdateTextTaskComplete();
}

Task<> ModalDailyTasks::SpawnMoreTask(Ref<DailyTaskSlot> slot) {
  // Done while the slot is invisible. Only the node moves among its siblings; _dailyTaskSlots
  // keeps its order.
  slot->GetNode().SetAsLastSibling();
  slot->ShowQuest(NextUnshownTask());
  co_await Tween::Scale(slot->GetNode(), 1, SlotScaleSeconds);
}

Ref<DailyTaskSlot> ModalDailyTasks::FindSlot(int questId) const {
  // Slots without a task all have the id -1, so a search for -1 would find the first of them.
  const auto slot = std::ranges::find(_dailyTaskSlots, questId, [](const auto& each) { return each->Id(); });
  return slot == _dailyTaskSlots.end() ? Ref<DailyTaskSlot>() : *slot;
}

Shared<DailyTask::DailyTaskQuest> ModalDailyTasks::NextUnshownTask() const {
  const auto& table = VodeLoader::GetCsv<Csv::DailyTaskQuestData>();
  for (const auto& task : Today().Quests) {
    const int questId = task->Quest.QuestId;
    // A task without a row is passed over, because ShowQuest would present it as all done while
    // others still wait.
    if (!FindSlot(questId) && table.GetQuestEntry(task->Tier, questId)) return task;
  }
  return {};
}

void ModalDailyTasks::UpdateTextTaskComplete() {
  using LocalizationUtils::GetCommon;
  // Reads 3/8 after three completed tasks: the limit is that of the day, not the number of slots.
  _textCompletedTask->SetText(GetCommon(
      "Label_value_x_y", {GetCommon("Task_completed"), fmt::format("{}/{}", Today().CompletedTasks.size(),
                                                                   DailyTask::DailyTaskConstant::MAX_TASK_PER_DAY)}));
}

}  // namespace Game::Scripts::UI
