/*
 * Shows the frame with a quest's targets beside its cell, and keeps it in place and up to date.
 * SetupCallBack comes first and closes what was open, then ShowExpandQuest fills the frame and
 * opens it. DisableRectExpand plays the closing, and both ways of closing end in Deactivate, which
 * runs the callbacks.
 */
#include "quests/view/expand_quest_view.h"

#include "quests/domain/state/base_quest.h"
#include "quests/view/cell_quest_target.h"
#include "quests/view/quest_util.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"
#include "world/view/finders/find_utils.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Quest {

namespace {

constexpr Vec2 OffsetFromCell{70, 30};
constexpr float OpenSeconds = 0.3f;
constexpr float CloseSeconds = 0.25f;
constexpr double TutorialDelay = 0.4;

}  // namespace

void ExpandQuestView::Bind(Binder& bind) {
  bind(_targetAnchor, "targets");
  bind(_textTitle, "title");
}

void ExpandQuestView::Initialize(std::function<void(int)> onCompleteClose, Callback onFindQuest) {
  _onCompleteClose = std::move(onCompleteClose);
  _onFindQuest = std::move(onFindQuest);
}

void ExpandQuestView::SetupCallBack(Callback onOpenComplete, Callback onClaimReward) {
  // This must come before the new callbacks are stored, or Deactivate would run the new claim
  // callback in place of the previous quest's.
  Deactivate(true);
  _onCompleteOpen = std::move(onOpenComplete);
  _onClaimReward = std::move(onClaimReward);
}

Task<> ExpandQuestView::ShowExpandQuest(Shared<BaseQuest> baseQuest, const Csv::QuestData::Entry* questData,
                                        Ref<Rect> cell) {
  // The local copy keeps the id for the event sent after the delay, when _questId may already
  // belong to another quest.
  const int questId = _questId = baseQuest->QuestId;
  _baseQuest = std::move(baseQuest);
  _questData = questData;
  _cell = cell;
  GetNode().SetLocalScale(0);
  SetActive(true);
  _textTitle->SetText(QuestUtil::GetQuestName(*questData));
  ShowTargetCells();
  if (questId == HINT_QUEST_ID) HintQuestAfterTutorial();

  _tweenExpand = Tween::Scale(GetNode(), 1, OpenSeconds).Eased(Ease::OutBounce).OnComplete([this] {
    // Set only when the opening has ended, so DisableRectExpand does nothing before that.
    _isShowing = true;
    if (const Callback onOpen = std::exchange(_onCompleteOpen, {})) onOpen();
  });
  AudioManager::Current().PlaySfx(Sfx::OpenModal);

  if (MapManager::IsDestroy() || !TutorialManager::IsShowing()) co_return;
  co_await Delay(TutorialDelay);
  TutorialManager::PublishTutorial(TutorialEvent::FinishExpandQuestView, questId);
}

// The column may still move under the frame as other cells come and go.
void ExpandQuestView::LateUpdate() {
  if (_cell && _cell->GetNode().IsActive())
    GetRect().SetScreenPosition(_cell->ScreenBounds().Center() + OffsetFromCell);
}

void ExpandQuestView::ShowTargetCells() {
  _listCellTarget.Clear();
  for (int i = 0; i < std::ssize(_questData->targets); ++i) {
    CellQuestTarget& line = _listCellTarget.Add(*_targetAnchor);
    // The key carries the target's index, so that each line's button can be told apart.
    TutorialManager::DefineButton(TutorialKey::WithId(TutorialKey::BUTTON_FIND_QUEST, i), line.GetRect());
    SetTarget(i, CurrentOf(i));
  }
}

void ExpandQuestView::RefreshTargets() {
  if (!_baseQuest || !GetNode().IsActiveSelf()) return;
  bool isChanged = false;
  for (int i = 0; i < std::ssize(_listCellTarget); ++i) {
    const int64_t current = CurrentOf(i);
    // Lines with an unchanged count are left alone, and the hand is moved only if some line
    // changed.
    if (current == _listCellTarget[i].Current) continue;
    SetTarget(i, current);
    isChanged = true;
  }
  if (isChanged && _questId == HINT_QUEST_ID) HintQuestAfterTutorial();
}

// A finished quest gets no counter for a target that its row has gained since.
int64_t ExpandQuestView::CurrentOf(int targetIndex) const {
  const auto& progresses = _baseQuest->Progresses;
  // Falling back to the full target number shows such a target as met.
  return targetIndex < std::ssize(progresses) ? progresses[targetIndex] : _questData->targets[targetIndex].targetNumber;
}

void ExpandQuestView::SetTarget(int targetIndex, int64_t current) {
  const int questType = _questData->questType;
  const auto& target = _questData->targets[targetIndex];
  _listCellTarget[targetIndex].SetData(questType, target, current,
                                       [this, questType, target] { OnFindTarget(questType, target); });
}

void ExpandQuestView::OnFindTarget(int questType, const Csv::QuestData::EntryTarget& entryTarget) {
  if (_onFindQuest) _onFindQuest();
  DisableRectExpand();
  FindUtils::FindTargetByEntryTarget(questType, entryTarget);
}

void ExpandQuestView::HintQuestAfterTutorial() {
  // The earlier hand is removed first, so none is left if every line is done.
  VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
  for (const auto& line : _listCellTarget) {
    if (!line->IsDone) return VodeMessenger::Publish(Signals::ShowHandAfterTutorial, line->GetRect());
  }
}

void ExpandQuestView::DisableRectExpand() {
  // Clearing the flag at once makes a second call during the closing do nothing.
  if (!std::exchange(_isShowing, false)) return;
  _tweenExpand = Tween::Scale(GetNode(), 0, CloseSeconds).OnComplete([this] { Deactivate(false); });
}

void ExpandQuestView::Deactivate(bool isReplaced) {
  // A frame that is already inactive runs no callback, so closing twice reports once.
  if (!GetNode().IsActiveSelf()) return;
  _tweenExpand.Kill();
  _isShowing = false;
  SetActive(false);
  if (_questId == HINT_QUEST_ID) VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
  // A waiting claim takes the place of the close callback. It is cleared before the call, so it
  // can't run twice even if it leads back here.
  if (const Callback onClaimReward = std::exchange(_onClaimReward, {})) return onClaimReward();
  if (!isReplaced && _onCompleteClose) _onCompleteClose(_questId);
}

}  // namespace Game::Scripts::Quest
