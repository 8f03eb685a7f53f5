// One target in a quest's frame.
#pragma once

#include "engine/tween/tween.h"
#include "quests/domain/state/base_quest.h"
#include "ui/ui_extension.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Quest {

class CellQuestTarget : public Widget {
 public:
  static constexpr auto Address = "cell_quest_target";

  // ExpandQuestView calls this again on the same line whenever its count changes.
  void SetData(int questType, const Csv::QuestData::EntryTarget& entryTarget, int64_t current, Callback onClick);

  // The tutorial hand points at the first line where this is false, and RefreshTargets compares
  // Current to find the lines to redraw.
  bool IsDone = false;
  // The amount shown.
  int64_t Current = 0;

 private:
  void Bind(Binder& bind) override;
  void ShowOffDone();

  Ref<Button> _buttonFind;
  Ref<Image> _iconTarget;
  Ref<Label> _textTargetNumber;
  Ref<Node> _tickDone, _iconGlass;
};

}  // namespace Game::Scripts::Quest
