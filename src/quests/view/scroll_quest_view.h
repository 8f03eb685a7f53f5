// The main screen's column of quests. It introduces new quests and claims finished ones, one at a time and claims
// first, and opens the frame of a quest that is tapped.
#pragma once

#include <deque>

#include "quests/domain/messages.h"
#include "quests/view/cell_quest_view.h"

namespace Game::Scripts::Quest {

class ExpandQuestView;

class ScrollQuestView : public Widget {
 public:
  // Above SELECT the list is busy, and refuses a tap on another quest.
  enum class State { FREE, SELECT, TRIGGER, CLAIM_REWARD, SHOW_CONVERSATION, SHOW_DOING, SHOW_NOT_SEEN };

  bool IsCanChangeState(State nextState, int questId) const;
  void AutoCloseQuestFrame();

  // The quests that this island lists, in any state. Empty while an island loads.
  OrderedMap<int, Shared<BaseQuest>> BaseQuestByMap;

 private:
  static constexpr int NoQuest = -1;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override { _subscriptions.Clear(); }

  void ChangeState(State nextState, int questId = NoQuest);
  Task<> HandleState(int questId);
  void TriggerQuestInQueue();
  void HandleQuestInNewQueue(int questId);
  Task<> SelectQuestCell(int questId);
  void HandleSelectQuestCell(const Shared<BaseQuest>& quest, CellQuestView& cell);
  void HintQuestAfterTutorial();

  void OnQuestChange(const Vode::Quest::QuestChangeOutbound& result);
  Task<> OnQuestCompleteOutbound(Vode::Quest::QuestCompleteOutbound result);
  Task<> OnCloseComplete(Vode::Quest::QuestCompleteOutbound result);
  void OnFinishedConversation(int questId);
  Task<> OnLoadingStatusFinished(bool isFinish);
  void TryRemoveQuestGoToMapEvent();

  void GetQuestByMapId();
  void GetActivatedQuests();
  void GetCompletedQuests();
  void ChangeQuestDisplayState(int questId, Vode::Quest::QuestDisplayState state);

  void OpenQuestFrame(CellQuestView& cell, const Shared<BaseQuest>& quest, Callback onClaimReward = {});
  void CloseQuestFrame();
  void OnFrameClosed(int questId);

  Task<> ShowQuestCell(int questId);
  Task<> HideQuestCell(int questId);
  Task<> HideDoneQuestCell(int questId);
  Task<> AutoScrollToQuestCell(Ref<CellQuestView> cell);
  void ReturnPool();

  Ref<ScrollView> _scrollRect;
  Ref<ExpandQuestView> _expandQuestView;
  OrderedMap<int, Ref<CellQuestView>> _questCells;
  // Neither holds a quest twice.
  std::deque<int> _newQuestQueue, _completedQuestQueue;
  State _currentState = State::FREE;
  int _currentQuestId = NoQuest;
  // Whose frame is open.
  int _showingQuestId = NoQuest;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Quest
