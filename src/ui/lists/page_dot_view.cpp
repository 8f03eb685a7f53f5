/*
 * Builds one pooled dot for each page and, from seven dots up, slides the strip so that a window
 * of dots follows the current one. SetupData comes first, since the moves read its dot count and
 * window. A step past the window's edge shifts it by one dot, while a wrap from one end to the
 * other sets it afresh.
 */
#include "ui/lists/page_dot_view.h"

#include "engine/scene/binder.h"

namespace Game::Scripts {

constexpr int FewestToScroll = 7;
// The window holds this many dots after its first.
constexpr int WindowSpan = 4;
constexpr float JumpSeconds = 0.25f;
constexpr float StepSeconds = 0.35f;

void PageDotView::Bind(Binder& bind) {
  bind(_rectTransformScroll, "strip");
  bind(_itemAnchor, "dots");
}

bool PageDotView::Scrolls() const { return DotCount() >= FewestToScroll; }

void PageDotView::SetupData(int count, int current) {
  _dotViews.Clear();
  for (int index = 0; index < count; ++index) _dotViews.Add(_itemAnchor->GetNode()).Init(index);
  _currentDot = current;
  // A strip that scrolls begins with its first window in the middle.
  _itemAnchor->SetOffset({Scrolls() ? (count - 1 - WindowSpan) * DOTSIZE / 2 : 0, 0});
  UpdateDotHighLight();
  SetScrollPosition();
}

void PageDotView::MoveToDot(int dot, bool hasWrapped) {
  _currentDot = dot;
  if (Scrolls()) hasWrapped ? SetScrollPosition() : UpdateMinAndMaxDot();
  UpdateDotHighLight();
}

void PageDotView::SetScrollPosition() {
  _maxDotIndex = _currentDot > WindowSpan + 1 ? _currentDot : WindowSpan;
  _minDotIndex = _maxDotIndex - WindowSpan;
  // The last dot gets a window one wider: with 8 dots and dot 7 current it is 2 to 7, and the
  // strip goes to -3 * 54 = -162.
  if (_currentDot == DotCount() - 1) {
    _maxDotIndex = _currentDot;
    _minDotIndex = _currentDot - WindowSpan - 1;
  }
  Tween::KillAll(*_rectTransformScroll);
  Tween::MoveX(*_rectTransformScroll, Scrolls() ? std::min(WindowSpan - _currentDot, 0) * DOTSIZE : 0, JumpSeconds);
}

void PageDotView::UpdateMinAndMaxDot() {
  // Gives 1 past the window's end, -1 before its start and 0 inside it.
  const int step = (_currentDot > _maxDotIndex) - (_currentDot < _minDotIndex);
  if (step == 0) return;
  _minDotIndex += step;
  _maxDotIndex += step;
  Tween::MoveBy(*_rectTransformScroll, {-step * DOTSIZE, 0}, StepSeconds).Eased(Ease::Linear);
}

void PageDotView::UpdateDotHighLight() {
  for (const auto& dot : _dotViews) dot->UpdateHighLight(_currentDot);
}

}  // namespace Game::Scripts
