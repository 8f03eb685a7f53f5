// A grid that keeps only its visible rows active, and a pair of arrows that show which way a list goes on.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

// Vertical, for items of one fixed size. Reads columns and gap from its own Rect's attributes.
class OptimizedGridScroll : public ScrollView {
 public:
  void Initialize(std::vector<Ref<Rect>> items);

 private:
  void OnMoved() override;

  std::vector<Ref<Rect>> _items;
  Vec2 _cellSize{0};
};

// Children: "scroller", "arrow_previous" and "arrow_next".
class BGScrollView : public Widget {
 public:
  // After the list has been given its rows.
  void SetData();

 private:
  void Bind(Binder& bind) override;
  void ScrollerScrolled();

  Ref<RecyclingList> _scroller;
  Ref<Node> _arrowPrevious, _arrowNext;
};

}  // namespace Game::Scripts
