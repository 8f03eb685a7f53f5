// A quest in the main screen's column.
#pragma once

#include "engine/tween/tween.h"
#include "quests/domain/state/base_quest.h"
#include "ui/ui_extension.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Quest {

using Vode::Quest::BaseQuest;

class CellQuestView : public Widget {
 public:
  static constexpr auto Address = "cell_quest_view";

  // Takes its full room with nothing in it, ready for Show.
  void Prepare();
  void SetData(const BaseQuest& baseQuest, const Csv::QuestData::Entry& questData, Callback onClick);
  // Each does nothing while the other, or itself, is running.
  Task<> Show();
  Task<> Hide();

 private:
  void Bind(Binder& bind) override;
  Tween ResizeTo(float height);

  Ref<Button> _button;
  Ref<Image> _iconQuest, _iconQuestSmall;
  Ref<Node> _iconTalk, _frameQuestSmall;
  Tween _sequence;
};

}  // namespace Game::Scripts::Quest
