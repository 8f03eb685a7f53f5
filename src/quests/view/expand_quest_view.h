// The frame that pops out beside a quest's cell, with its title and its targets.
#pragma once

#include "quests/domain/state/base_quest.h"
#include "quests/view/cell_quest_target.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::Quest {

using Vode::Quest::BaseQuest;

// The first quest after the tutorial, on which a hand still shows the way.
inline constexpr int HINT_QUEST_ID = 100101700;

class ExpandQuestView : public Widget {
 public:
  void Initialize(std::function<void(int questId)> onCompleteClose, Callback onFindQuest);
  // For the next opening. When it has closed, `onClaimReward` is called in place of `onCompleteClose`. A frame that
  // is still open is taken down, and reports that only to its `onClaimReward`.
  void SetupCallBack(Callback onOpenComplete, Callback onClaimReward);
  Task<> ShowExpandQuest(Shared<BaseQuest> baseQuest, const Csv::QuestData::Entry* questData, Ref<Rect> cell);
  // Does nothing until the frame is fully open.
  void DisableRectExpand();
  // Brings the counts of a shown frame, also one that is opening or closing, up to the quest's progress.
  void RefreshTargets();

 private:
  void Bind(Binder& bind) override;
  void LateUpdate() override;
  void ShowTargetCells();
  int64_t CurrentOf(int targetIndex) const;
  void SetTarget(int targetIndex, int64_t current);
  void OnFindTarget(int questType, const Csv::QuestData::EntryTarget& entryTarget);
  void HintQuestAfterTutorial();
  void Deactivate(bool isReplaced);

  Ref<Node> _targetAnchor;
  Ref<Label> _textTitle;
  Ref<Rect> _cell;
  PooledViews<CellQuestTarget> _listCellTarget{CellQuestTarget::Address};
  Shared<BaseQuest> _baseQuest;
  const Csv::QuestData::Entry* _questData = nullptr;
  int _questId = 0;
  // Fully open, and not yet closing.
  bool _isShowing = false;
  Callback _onCompleteOpen, _onClaimReward, _onFindQuest;
  std::function<void(int)> _onCompleteClose;
  Tween _tweenExpand;
};

}  // namespace Game::Scripts::Quest
