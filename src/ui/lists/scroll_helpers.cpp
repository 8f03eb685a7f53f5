/*
 * Places a grid's items once and then switches them on and off by row as the view moves, and shows
 * a list's arrows by how far it has scrolled.
 */
#include "ui/lists/scroll_helpers.h"

#include "engine/ui/recycling_list.h"
#include "ui/view.h"

namespace Game::Scripts {

constexpr int FewestCellsForArrows = 3;
// The arrows' reach and the length of a cell, in canvas units.
constexpr float ArrowReach = 184, ArrowCellLength = 129;

void OptimizedGridScroll::Initialize(std::vector<Ref<Rect>> items) {
  _items = std::move(items);
  if (_items.empty()) return;
  const Placement& grid = GetRect().GetPlacement();
  _cellSize = _items.front()->GetPlacement().FixedSize;
  const Vec2 pitch = _cellSize + grid.Gap;
  const int count = static_cast<int>(_items.size());
  for (int index = 0; index < count; ++index) {
    Rect& item = *_items[index];
    UiExtension::SetAnchorZero(item.GetNode(), Content().GetNode());
    item.EditPlacement().Anchor = {0.5f, 1};
    // Columns are centred on the anchor and rows go down: with 3 columns, item 4 lands at x 0, one
    // pitch below the top row.
    item.SetOffset(pitch * Vec2(index % grid.Columns - (grid.Columns - 1) / 2.0f, -(index / grid.Columns)));
  }
  const int rows = (count + grid.Columns - 1) / grid.Columns;
  Content().SetHeight(rows * pitch.y - grid.Gap.y);
  SetPosition(0);
}

void OptimizedGridScroll::OnMoved() {
  if (_items.empty()) return;
  const Placement& grid = GetRect().GetPlacement();
  const float row = _cellSize.y + grid.Gap.y;
  // Skips the rows that end above the view: with cells of 100, a gap of 10 and a position of 250,
  // ceil(150 / 110) = 2. A view of 400 then keeps rows 2 to 6 active, one spare for rows cut by an
  // edge.
  const int start = grid.Columns * std::max(CeilToInt((Position() - _cellSize.y) / row), 0);
  const int end = start + grid.Columns * (CeilToInt(ViewLength() / row) + 1);
  for (int index = 0; index < std::ssize(_items); ++index) {
    if (_items[index]) _items[index]->SetActive(index >= start && index < end);
  }
}

void BGScrollView::Bind(Binder& bind) {
  bind(_scroller, "scroller");
  bind(_arrowPrevious, "arrow_previous");
  bind(_arrowNext, "arrow_next");
}

void BGScrollView::SetData() {
  _arrowPrevious->SetActive(false);
  _arrowNext->SetActive(false);
  // Removed first so that a repeated SetData leaves a single listener.
  _scroller->Scrolled.Remove(*this);
  _scroller->Scrolled.Add(*this, &BGScrollView::ScrollerScrolled);
}

void BGScrollView::ScrollerScrolled() {
  const int count = _scroller->CellCount();
  const bool hasArrows = count >= FewestCellsForArrows;
  // For 10 cells this is 0.1 + 184 / 1658, about 0.21, so the arrows switch at 0.21 and 0.79. A
  // count of 0 never reaches the division.
  const float cell = hasArrows ? 1.0f / count + ArrowReach / (ArrowCellLength * count + 2 * ArrowReach) : 0;
  _arrowPrevious->SetActive(hasArrows && _scroller->NormalizedPosition() >= cell);
  _arrowNext->SetActive(hasArrows && _scroller->NormalizedPosition() <= 1 - cell);
}

}  // namespace Game::Scripts
