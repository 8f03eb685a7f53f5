// The strip of dots under a paged view. With seven or more it shows a window of them, which follows the current one.
#pragma once

#include "ui/lists/dot_item_view.h"
#include "ui/lists/scroll_tab.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts {

// The kit's "page_dots".
class PageDotView : public Widget {
 public:
  static constexpr float DOTSIZE = 54;

  void SetupData(int count, int current);
  void MoveToNextDot(int next) { MoveToDot(next, _currentDot == DotCount() - 1); }
  void MoveToPrevDot(int prev) { MoveToDot(prev, _currentDot == 0); }
  // These only bring the window up to the current dot.
  void MoveScrollToNext(int next) {
    if (Scrolls() && next > _maxDotIndex) UpdateMinAndMaxDot();
  }
  void MoveScrollToPrev(int prev) {
    if (Scrolls() && prev < _minDotIndex) UpdateMinAndMaxDot();
  }

 private:
  void Bind(Binder& bind) override;
  int DotCount() const { return static_cast<int>(_dotViews.size()); }
  bool Scrolls() const;
  void MoveToDot(int dot, bool hasWrapped);
  void SetScrollPosition();
  void UpdateMinAndMaxDot();
  void UpdateDotHighLight();

  Ref<Rect> _itemAnchor;
  Ref<Node> _rectTransformScroll;
  PooledViews<DotItemView> _dotViews{DotItemView::Address};
  int _currentDot = 0;
  int _minDotIndex = 0, _maxDotIndex = 0;
};

// Dots as the contents of a recycling list, last first.
class PageDotTab : public ItemsTab<DotItemView> {
 public:
  PageDotTab(IScrollController& controller, std::vector<DotItemData> items)
      : ItemsTab(controller, DotItemView::Address) {
    _items.assign(items.rbegin(), items.rend());
  }

  void ShowTab(int) override {}
};

}  // namespace Game::Scripts
