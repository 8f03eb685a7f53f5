// The story so far: the completed quests by day of play. The island list holds it, and keeps it hidden.
#pragma once

#include "engine/ui/recycling_list.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Quest {

struct DiaryCellData {
  // Day 0 tells of the home island in place of its quests.
  std::string GetText() const;
  float GetCellSize() const;

  // Whole days since the player registered.
  int day = 0;
  // Quest ids, in table order.
  std::vector<int> listTextId;
};

class DiaryView : public Widget, public ListSource {
 public:
  // The earliest day first; there is always a day 0.
  static std::vector<DiaryCellData> CreateDiaryCellData();

  void Init() { _scroller->SetSource(this); }
  // At the newest day.
  void ShowDiaryScroll();

  int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(RecyclingList&, int dataIndex) override { return _data.at(dataIndex).GetCellSize(); }
  ListCell* GetCellView(RecyclingList& scroller, int dataIndex) override;

 private:
  void Bind(Binder& bind) override;

  Ref<RecyclingList> _scroller;
  std::vector<DiaryCellData> _data;
};

}  // namespace Game::Scripts::Quest
