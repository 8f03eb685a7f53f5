// The festival's tab of the shop, which has nothing to sell: it always shows the notice of an empty list.
#pragma once

#include "ui/lists/scroll_tab.h"

namespace Game::Scripts::UI {

class EventTab : public ScrollTab {
 public:
  explicit EventTab(IScrollController& controller) : ScrollTab(controller, {}) {}

  void ShowTab(int) override { ReloadScroll(0); }
  int GetNumberOfCells(RecyclingList&) override { return 0; }
  ListCell* GetCellView(RecyclingList&, int) override { return nullptr; }
};

}  // namespace Game::Scripts::UI
