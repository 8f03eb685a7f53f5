#include "events/view/scroll_arrows.h"

#include "engine/ui/scroll_view.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

namespace {

// As a share of the row's travel.
constexpr float NearEnd = 0.01f;

}  // namespace

void ScrollArrows::Bind(Binder& bind) {
  bind.Optional(_scroller, "scroller");
  if (!_scroller) _scroller = GetNode().GetInChildren<ScrollView>();
  if (!_scroller) bind(_scroller, "scroller");
  bind(_arrowLeft, "arrow_left");
  bind(_arrowRight, "arrow_right");
}

void ScrollArrows::LateUpdate() {
  const bool scrolls = _scroller->MaxPosition() > 0;
  _arrowLeft->SetActive(scrolls && _scroller->NormalizedPosition() > NearEnd);
  _arrowRight->SetActive(scrolls && _scroller->NormalizedPosition() < 1 - NearEnd);
}

}  // namespace Game::Scripts::UI
