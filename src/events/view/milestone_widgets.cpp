#include "events/view/milestone_widgets.h"

#include "engine/ui/scroll_view.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

constexpr size_t GiftVariants = 3;
// As a share of the row's travel.
constexpr float NearEnd = 0.01f;

}  // namespace

void GiftView::Bind(Binder& bind) {
  bind(_box, "box");
  bind(_glow, "glow");
  bind(_alert, "alert");
  bind(_tick, "tick");
}

void GiftView::Show(size_t rewardCount, GiftState state) {
  const size_t variant = std::clamp<size_t>(rewardCount, 1, GiftVariants);
  _box->SetSprite(fmt::format("atlas_ui/gift_{}{}", variant, state == GiftState::Open ? "_open" : ""));
  _glow->SetActive(state == GiftState::Claimable);
  _alert->SetActive(state == GiftState::Claimable);
  _tick->SetActive(state == GiftState::Open);
}

void ScrollArrows::Bind(Binder& bind) {
  bind(_scroller, "scroller");
  bind(_arrowLeft, "arrow_left");
  bind(_arrowRight, "arrow_right");
}

void ScrollArrows::LateUpdate() {
  const bool scrolls = _scroller->MaxPosition() > 0;
  _arrowLeft->SetActive(scrolls && _scroller->NormalizedPosition() > NearEnd);
  _arrowRight->SetActive(scrolls && _scroller->NormalizedPosition() < 1 - NearEnd);
}

}  // namespace Game::Scripts::UI
