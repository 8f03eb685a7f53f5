// One completed quest in the diary.
#pragma once

#include "quests/view/diary_view.h"

namespace Game::Scripts::Quest {

class DiaryCellView : public ListCell {
 public:
  void SetData(const DiaryCellData& cellData);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> textDay, textDiary;
};

}  // namespace Game::Scripts::Quest
