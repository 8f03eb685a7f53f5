/*
 * Runs the quest column as a state machine fed by two queues. Messages from the domain put quest
 * ids into the queue of new or of finished quests, and each return to FREE takes the next one,
 * finished quests first. HandleState then leads that quest through scrolling, conversation, claim
 * or frame until the list is freed again. BaseQuestByMap holds the island's quests and _questCells
 * the cells on show; both are emptied when loading starts or ends. Since that can happen while a
 * coroutine waits, ids are looked up again after a scroll.
 */
#include "quests/view/scroll_quest_view.h"

#include "engine/ui/scroll_view.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/domain/state/player.h"
#include "quests/domain/quest_update_service.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "quests/view/cell_quest_view.h"
#include "quests/view/expand_quest_view.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts::Quest {

using namespace Vode::Quest;

namespace {

constexpr float GLIDE_TIME = 0.2f;
constexpr double FrameSeconds = 2;

const Csv::QuestData::Entry* RowOf(int questId) { return VodeLoader::GetCsv<Csv::QuestData>().data.Find(questId); }

bool Holds(const std::deque<int>& queue, int questId) { return std::ranges::count(queue, questId) > 0; }

// Needs a queue that is not empty, because front() is undefined on an empty one;
// TriggerQuestInQueue checks this.
int Dequeue(std::deque<int>& queue) {
  const int questId = queue.front();
  queue.pop_front();
  return questId;
}

}  // namespace

void ScrollQuestView::Bind(Binder& bind) {
  bind(_scrollRect, "quest_column");
  bind(_expandQuestView, "quest_frame");
}

void ScrollQuestView::OnCreate() {
  _subscriptions.On<QuestChangeOutbound>(this, &ScrollQuestView::OnQuestChange);
  _subscriptions.On<QuestCompleteOutbound>(this, &ScrollQuestView::OnQuestCompleteOutbound);
  _subscriptions.On(Signals::FinishConversation, this, &ScrollQuestView::OnFinishedConversation);
  _subscriptions.On(Signals::LoadingStatusFinished, this, &ScrollQuestView::OnLoadingStatusFinished);
  _subscriptions.On(Signals::RemoveQuestCellGoToMapEvent, [this] { TryRemoveQuestGoToMapEvent(); });
  _subscriptions.On(TutorialEvent::CloseExpandQuestView, [this] { AutoCloseQuestFrame(); });
  _expandQuestView->Initialize([this](int questId) { OnFrameClosed(questId); }, [this] { AutoCloseQuestFrame(); });
  _scrollRect->DragBegan.Add(*this, [this] {
    // The test keeps a drag without an open frame from freeing the list, which would start the
    // next queued quest in the middle of another one's work.
    if (_expandQuestView->GetNode().IsActiveSelf()) AutoCloseQuestFrame();
  });
}

// Refuses a single case, the tap on another quest while the list is busy, and relies on the order
// of the enum for it. With quest 5 in SHOW_DOING, SELECT for 7 is refused, while SELECT for 5 or
// TRIGGER for 7 passes. With 5 in SELECT, a tap on 7 passes too.
bool ScrollQuestView::IsCanChangeState(State nextState, int questId) const {
  const bool selectsAnother =
      nextState == State::SELECT && questId != NoQuest && _currentQuestId != NoQuest && _currentQuestId != questId;
  return !selectsAnother || _currentState <= State::SELECT;
}

void ScrollQuestView::ChangeState(State nextState, int questId) {
  _scrollRect->SetEnabled(nextState != State::CLAIM_REWARD);
  if (!IsCanChangeState(nextState, questId)) return;
  // Freeing clears the current quest both when it is named and when no id is given: with 5 as the
  // current one, FREE with 5 and FREE alone end in NoQuest.
  _currentQuestId = nextState == State::FREE && questId == _currentQuestId ? NoQuest : questId;
  _currentState = nextState;
  // Both fields are set before this call, because HandleState reads the state and may itself
  // change it again.
  HandleState(questId).Forget();
}

// SHOW_DOING passes on to TRIGGER and SHOW_NOT_SEEN to FREE by themselves. CLAIM_REWARD and
// SHOW_CONVERSATION send a message, and the list stays busy until OnQuestCompleteOutbound or
// OnFinishedConversation brings the answer.
Task<> ScrollQuestView::HandleState(int questId) {
  switch (_currentState) {
    case State::FREE: co_return TriggerQuestInQueue();
    case State::SELECT:
    // Handled like a tap, but as a busy state, so that a tap on another quest cannot cut in.
    case State::TRIGGER: co_return co_await SelectQuestCell(questId);
    case State::CLAIM_REWARD: co_return VodeMessenger::PublishInbound(QuestCompleteInbound{.QuestId = questId});
    case State::SHOW_CONVERSATION:
      VodeMessenger::Publish(Signals::TriggerConversation, questId);
      co_return co_await HideQuestCell(questId);
    case State::SHOW_DOING:
      // GetActivatedQuests collects quests that are still HIDDEN, so leaving that display state
      // keeps this one from being queued again.
      ChangeQuestDisplayState(questId, QuestDisplayState::SHOW_DOING);
      co_await ShowQuestCell(questId);
      co_return ChangeState(State::TRIGGER, questId);
    case State::SHOW_NOT_SEEN:
      ChangeQuestDisplayState(questId, QuestDisplayState::SHOW_NOT_SEEN);
      co_await ShowQuestCell(questId);
      co_return ChangeState(State::FREE, questId);
  }
}

void ScrollQuestView::TriggerQuestInQueue() {
  if (!_completedQuestQueue.empty()) return ChangeState(State::TRIGGER, Dequeue(_completedQuestQueue));
  _newQuestQueue.empty() ? HintQuestAfterTutorial() : HandleQuestInNewQueue(Dequeue(_newQuestQueue));
}

void ScrollQuestView::HandleQuestInNewQueue(int questId) {
  const auto* row = RowOf(questId);
  const auto quest = BaseQuestByMap.GetOrDefault(questId);
  if (!row) Log::Error("[SCROLL_QUEST_VIEW] Not found data quest id {} to trigger in queue", questId);
  // The quest may have changed since it was queued. Freeing the list takes the next entry, and
  // since each round removes one, this comes to an end.
  if (!row || !quest || quest->State == QuestState::DONE) return ChangeState(State::FREE);
  // A quest whose conversation has just ended comes back through the queue with this display
  // state, and must not be told its story again.
  if (quest->DisplayState == QuestDisplayState::SHOW_DOING) return ChangeState(State::SHOW_DOING, questId);
  if (QuestExtension::IsHasConversation(questId)) {
    // With conversationUnlock the cell appears first and the story waits for a tap on it; without
    // it the story starts right away.
    return ChangeState(row->conversationUnlock ? State::SHOW_NOT_SEEN : State::SHOW_CONVERSATION, questId);
  }
  if (row->conversationUnlock) {
    // There is no story to tell, so the quest is moved on directly; a cell left waiting to talk
    // would ask for a conversation that does not exist.
    quest->ToState(QuestState::DOING);
    Log::Error("[SCROLL_QUEST_VIEW] Not found conversation to unlock quest Id = {}", questId);
  }
  ChangeState(State::SHOW_DOING, questId);
}

Task<> ScrollQuestView::SelectQuestCell(int questId) {
  if (const auto cell = _questCells.GetOrDefault(questId)) co_await AutoScrollToQuestCell(cell);
  // Looked up after the scroll, during which the island may have been left.
  const auto quest = BaseQuestByMap.GetOrDefault(questId);
  const auto cell = _questCells.GetOrDefault(questId);
  // A quest that lost its cell during the scroll frees the list, so that the queues go on.
  quest&& cell ? HandleSelectQuestCell(quest, *cell) : ChangeState(State::FREE, questId);
}

void ScrollQuestView::HandleSelectQuestCell(const Shared<BaseQuest>& quest, CellQuestView& cell) {
  const int questId = quest->QuestId;
  const bool isOpen = questId == _showingQuestId;
  switch (quest->State) {
    case QuestState::LOCKED: return;
    case QuestState::CONVERSATION_NOT_SEEN: return ChangeState(State::SHOW_CONVERSATION, questId);
    // A second tap on the quest whose frame is open closes the frame.
    case QuestState::DOING: return isOpen ? AutoCloseQuestFrame() : OpenQuestFrame(cell, quest);
    case QuestState::DONE_NOT_CLAIM: return ChangeState(State::CLAIM_REWARD, questId);
    case QuestState::DONE:
      // The open frame of a claimed quest ends in OnCloseComplete, which hides the cell itself
      // after sending off the rewards from it.
      if (!isOpen) HideDoneQuestCell(questId).Forget();
  }
}

// Reached each time the list comes to rest with both queues empty, so the hand is asked for again
// as long as that quest has a cell.
void ScrollQuestView::HintQuestAfterTutorial() {
  const auto cell = _questCells.GetOrDefault(HINT_QUEST_ID);
  if (cell) VodeMessenger::Publish(Signals::ShowHandAfterTutorial, cell->GetRect());
}

// Any change may hide an unlock, because only the strongest of a pass is reported. The frame follows every change.
void ScrollQuestView::OnQuestChange(const QuestChangeOutbound& result) {
  _expandQuestView->RefreshTargets();
  if (result.QuestUpdateType != QuestUpdateType::QUEST_UPDATED) GetCompletedQuests();
  GetActivatedQuests();
  // A busy list is left alone, as it comes to the queues by itself on its return to FREE.
  if (_currentState == State::FREE) TriggerQuestInQueue();
}

// Takes the message by value, since it is read again after the scroll, when the publisher's own
// may be gone.
Task<> ScrollQuestView::OnQuestCompleteOutbound(QuestCompleteOutbound result) {
  const int questId = result.QuestId;
  if (result.IsNewQuestUnlock) GetActivatedQuests();
  const auto cell = _questCells.GetOrDefault(questId);
  if (!result.IsSuccess() || !cell) {
    // The claims of other views, such as those of event quests, leave a busy list to its work.
    if (_currentQuestId == questId || _currentState == State::FREE) ChangeState(State::FREE);
    co_return;
  }
  co_await AutoScrollToQuestCell(cell);
  // The column may have been emptied during the scroll, and then no frame is opened. The callback
  // holds its own copy of the result, because it runs when the frame has closed.
  if (_questCells.contains(questId)) OpenQuestFrame(*cell, result.Quest, [=, this] { OnCloseComplete(result); });
}

// The order matters: the rewards fly from the cell's position, so they are sent before the cell is
// hidden, and the list is freed after that, so the next quest starts once the cell is gone.
Task<> ScrollQuestView::OnCloseComplete(QuestCompleteOutbound result) {
  const auto cell = _questCells.GetOrDefault(result.QuestId);
  if (cell)
    VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI,
                           {result.Rewards, cell->GetNode().Position(), FlyingItemData::Staged});
  VodeMessenger::Publish(TutorialEvent::OnQuestCompleted, true);
  co_await HideQuestCell(result.QuestId);
  ChangeState(State::FREE, result.QuestId);
}

void ScrollQuestView::OnFinishedConversation(int questId) {
  ChangeQuestDisplayState(questId, QuestDisplayState::SHOW_DOING);
  // Goes to the front, so that the quest just told appears before the other new ones. Finished
  // quests still come first.
  if (!Holds(_newQuestQueue, questId)) _newQuestQueue.push_front(questId);
  ChangeState(State::FREE, questId);
}

Task<> ScrollQuestView::OnLoadingStatusFinished(bool isFinish) {
  ReturnPool();
  if (!isFinish) co_return;

  // Busy until the cells are there.
  _currentState = State::SHOW_DOING;
  GetQuestByMapId();
  GetActivatedQuests();
  std::vector<Task<>> entrances;
  for (const auto& quest : BaseQuestByMap.Values()) {
    // The counterpart of GetActivatedQuests: active quests introduced earlier enter together here,
    // while the hidden ones wait in the queue to be introduced one by one.
    if (!QuestExtension::IsActiveQuest(*quest) || quest->DisplayState == QuestDisplayState::HIDDEN) continue;
    entrances.push_back(ShowQuestCell(quest->QuestId));
  }
  co_await WhenAll(std::move(entrances));
  GetCompletedQuests();
  const bool isIdle = _newQuestQueue.empty() && _completedQuestQueue.empty();
  // With nothing queued, the first cell is selected as if it had been tapped.
  isIdle && !_questCells.empty() ? ChangeState(State::SELECT, _questCells.begin()->first) : ChangeState(State::FREE);
}

void ScrollQuestView::TryRemoveQuestGoToMapEvent() {
  const auto event = Singleton::Of<Vode::Event::EventTimeService>().GetOpenEvent(true);
  const auto* config = event ? VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(event->Type) : nullptr;
  for (const int questId : _questCells.Keys()) {
    const auto* row = RowOf(questId);
    const int island = row->targets.front().requirement1;
    if (row->questType != QuestType::MAP_OPEN || Map::MapUtils::GetMapType(island) != Map::MapType::EVENT_MAP) continue;
    // Reached for quests that sail to an event island. Without an open event, or without a
    // configuration for it, they are all hidden; otherwise those stay whose island belongs to the
    // event.
    if (!config || !config->IsContainMap(island)) HideQuestCell(questId).Forget();
  }
}

void ScrollQuestView::GetQuestByMapId() {
  for (const auto& [questId, quest] : Player::Quest().Quests) {
    const auto* row = RowOf(questId);
    // ShowQuestCell and TryRemoveQuestGoToMapEvent use the row without a null check, and rely on
    // quests without one being left out here.
    if (!row || row->displayType != QuestDisplayType::LEFT_SIDE) continue;
    // Quests to open a map are listed whatever island the player is on.
    if (row->mapId == Map::CurrentIsland::Id() || row->questType == QuestType::MAP_OPEN) {
      BaseQuestByMap.Replace(questId, quest);
    }
  }
}

void ScrollQuestView::GetActivatedQuests() {
  for (const auto& [questId, quest] : BaseQuestByMap) {
    if (!QuestExtension::IsActiveQuest(*quest) || quest->DisplayState != QuestDisplayState::HIDDEN) continue;
    // The quest being told is in no queue and may still be HIDDEN. OnFinishedConversation puts it
    // back, so adding it here would introduce it twice.
    const bool isBeingTold = _currentState == State::SHOW_CONVERSATION && _currentQuestId == questId;
    if (!isBeingTold && !Holds(_newQuestQueue, questId)) _newQuestQueue.push_back(questId);
  }
}

void ScrollQuestView::GetCompletedQuests() {
  for (const auto& [questId, quest] : BaseQuestByMap) {
    if (quest->State != QuestState::DONE_NOT_CLAIM || Holds(_completedQuestQueue, questId)) continue;
    _completedQuestQueue.push_back(questId);
  }
  if (Holds(_completedQuestQueue, HINT_QUEST_ID)) VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
}

void ScrollQuestView::ChangeQuestDisplayState(int questId, QuestDisplayState state) {
  if (BaseQuestByMap.contains(questId))
    Singleton::Of<QuestConversationService>().ChangeQuestDisplayState(questId, state);
}

// In the tutorial a frame stays open until a step closes it, unless it is that of a claim.
void ScrollQuestView::OpenQuestFrame(CellQuestView& cell, const Shared<BaseQuest>& quest, Callback onClaimReward) {
  // Drops the closing time of an earlier frame, which would otherwise shut this one too soon.
  CancelDelayedCalls();
  _showingQuestId = quest->QuestId;
  // In the tutorial a claim's frame counts its time from the opening, elsewhere from the end of the opening.
  const bool isClaimInTutorial = onClaimReward && TutorialManager::IsShowing();
  if (isClaimInTutorial) After(FrameSeconds, [this] { CloseQuestFrame(); });
  const auto onOpenComplete = [this] {
    if (!TutorialManager::IsShowing()) After(FrameSeconds, [this] { CloseQuestFrame(); });
  };
  // Must come before the frame is shown: it takes down a frame that is still open, and afterwards
  // that would be the new one.
  _expandQuestView->SetupCallBack(onOpenComplete, std::move(onClaimReward));
  _expandQuestView->ShowExpandQuest(quest, RowOf(quest->QuestId), cell.GetRect()).Forget();
}

// Does not free the list, which happens when the frame reports its end. The id is cleared at once,
// so a tap during the closing counts as a wish to open the frame again.
void ScrollQuestView::CloseQuestFrame() {
  CancelDelayedCalls();
  _showingQuestId = NoQuest;
  _expandQuestView->DisableRectExpand();
}

void ScrollQuestView::AutoCloseQuestFrame() {
  // During a claim the rewards and the removal of the cell hang on the frame's own closing, and
  // freeing the list here would start the next quest before them.
  if (_currentState == State::CLAIM_REWARD) return;
  CloseQuestFrame();
  ChangeState(State::FREE);
}

// While the frame was closing the list may have turned to another quest.
void ScrollQuestView::OnFrameClosed(int questId) {
  if (_currentQuestId == NoQuest || _currentQuestId == questId) ChangeState(State::FREE);
}

Task<> ScrollQuestView::ShowQuestCell(int questId) {
  const auto quest = BaseQuestByMap.GetOrDefault(questId);
  if (!quest) co_return;
  Ref<CellQuestView> cell = _questCells.GetOrDefault(questId);
  if (!cell) {
    cell = RentView<CellQuestView>(CellQuestView::Address, _scrollRect->Content().GetNode());
    cell->Prepare();
    // Entered before the waits below, so that a second call for this quest finds the cell instead
    // of renting another.
    _questCells.Replace(questId, cell);
  }
  cell->SetData(*quest, *RowOf(questId), [this, questId] { ChangeState(State::SELECT, questId); });
  co_await AutoScrollToQuestCell(cell);
  co_await cell->Show();
}

Task<> ScrollQuestView::HideQuestCell(int questId) {
  const auto cell = _questCells.GetOrDefault(questId);
  if (!cell) co_return;
  // Erased before the wait, so that neither a second call nor ReturnPool hands the same cell back
  // twice.
  _questCells.erase(questId);
  if (questId == HINT_QUEST_ID) VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
  co_await cell->Hide();
  ReturnView(CellQuestView::Address, cell->GetNode());
}

Task<> ScrollQuestView::HideDoneQuestCell(int questId) {
  co_await HideQuestCell(questId);
  ChangeState(State::FREE);
}

Task<> ScrollQuestView::AutoScrollToQuestCell(Ref<CellQuestView> cell) {
  // A column that fits into its view has nowhere to scroll.
  if (_scrollRect->MaxPosition() > 0)
    co_await _scrollRect->GlideTo(_scrollRect->PositionOf(cell->GetRect()), GLIDE_TIME);
}

// The queues are cleared first, so that the change to FREE at the end finds nothing to start.
void ScrollQuestView::ReturnPool() {
  BaseQuestByMap.clear();
  _newQuestQueue.clear();
  _completedQuestQueue.clear();
  if (_questCells.contains(HINT_QUEST_ID)) VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
  for (const auto& [questId, cell] : std::exchange(_questCells, {}))
    ReturnView(CellQuestView::Address, cell->GetNode());
  CloseQuestFrame();
  // Closing alone does nothing to a frame that is still opening, whereas new callbacks, here empty
  // ones, take it down.
  _expandQuestView->SetupCallBack({}, {});
  ChangeState(State::FREE);
}

}  // namespace Game::Scripts::Quest
