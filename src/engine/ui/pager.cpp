/*
 * Gives the content one view length for each page and ends a drag with a glide to a page. Arrange
 * is called on every Update, but acts when the page count or view length has changed.
 */
#include "engine/ui/pager.h"

#include <algorithm>

namespace Hearth::Engine {

constexpr float SnapSeconds = 0.25f;
// A fling counts as the distance that it would cover in this time.
constexpr float FlingSeconds = 0.3f;

void Pager::AddPage(Node& page) {
  page.SetParent(Content().GetNode());
  page.SetLocalScale(1);
  page.SetActive(true);
  Arrange();
}

void Pager::GoTo(int page) {
  page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
  GlideTo(page * ViewLength(), SnapSeconds);
  if (std::exchange(_page, page) != page) PageChanged.Invoke(page);
}

void Pager::OnEndDrag(const Touch& touch) {
  ScrollView::OnEndDrag(touch);
  const int nearest = RoundToInt((Position() + Velocity() * FlingSeconds) / ViewLength());
  // However hard the fling, it turns one page at most: from page 2, a nearest of 5 becomes 3.
  GoTo(std::clamp(nearest, _page - 1, _page + 1));
}

void Pager::Arrange() {
  const int count = PageCount();
  const float length = ViewLength();
  if (count == _arrangedCount && length == _arrangedLength) return;
  _arrangedCount = count;
  _arrangedLength = length;
  Content().SetLength(Axis(), count * length);
  for (int index = 0; index < count; ++index) {
    Content().GetNode().Child(index).GetOrAdd<Rect>().SetOffset(Direction() * (index - (count - 1) / 2.0f) * length);
  }
  // Pages may have gone, so GoTo clamps the page before the position is set from it.
  GoTo(_page);
  SetPosition(_page * length);
}

}  // namespace Hearth::Engine
