// A scroll view that shows one page at a time, each centred in the view, and snaps to the nearest.
#pragma once

#include "engine/ui/scroll_view.h"

namespace Hearth::Engine {

// The pages are the children of the content.
class Pager : public ScrollView {
 public:
  bool CanSwipe = true;
  Listeners<int> PageChanged;

  int PageCount() const { return Content().GetNode().ChildCount(); }
  int Page() const { return _page; }
  void AddPage(Node& page);
  // Stops at the first and the last page.
  void GoTo(int page);
  void Next() { GoTo(_page + 1); }
  void Previous() { GoTo(_page - 1); }

  bool TakesDrag(const Touch& touch) const override { return CanSwipe && ScrollView::TakesDrag(touch); }
  void OnEndDrag(const Touch& touch) override;
  bool OnWheel(float) override { return false; }

 private:
  void Update() override { Arrange(); }
  void Arrange();

  int _page = 0;
  int _arrangedCount = 0;
  float _arrangedLength = 0;
};

}  // namespace Hearth::Engine
