#include "events/view/gift_view.h"

#include "engine/ui/scroll_view.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

namespace {

constexpr size_t GiftVariants = 3;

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

}  // namespace Game::Scripts::UI
