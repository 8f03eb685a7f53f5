#include "ui/widgets/player_info_prefab.h"

#include <algorithm>

#include "services/domain/analytics/button_tracker.h"
#include "ui/view.h"

namespace Game::Scripts {

void PlayerInfoPrefab::Bind(Binder& bind) {
  bind(_buttonAvatar, "button_avatar");
  bind(_buttonBuyEnergy, "button_buy_energy");
  bind(_buttonBuyGem, "button_buy_gem");
}

namespace {

void LowerTo(const Node& node, float& lowest) {
  for (const Node* child : node.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (const auto* rect = child->Get<Rect>()) lowest = std::min(lowest, rect->ScreenBounds().Min.y);
    LowerTo(*child, lowest);
  }
}

}  // namespace

std::optional<float> PlayerInfoPrefab::LowestEdge() {
  // The main screen takes the counters' touches exactly while it shows them, or is fading them in.
  if (!_current || !_current->IsActiveAndEnabled() || !_current->GetRect().TakesInput) return std::nullopt;
  float lowest = _current->GetRect().ScreenBounds().Min.y;
  LowerTo(_current->GetNode(), lowest);
  return lowest;
}

void PlayerInfoPrefab::OnCreate() {
  _current = this;
  AddListener(_buttonAvatar, this, [] {
    FirebaseButtonTracker::LogProfileClick();
    UiExtension::OpenModal(ModalKeys::Profile);
  });
  AddListener(_buttonBuyEnergy, this, [] {
    FirebaseButtonTracker::LogAddEnergyClick();
    UiExtension::OpenModal(ModalKeys::Shop, {ShopTabCategory::ENERGY});
  });
  AddListener(_buttonBuyGem, this, [] {
    FirebaseButtonTracker::LogAddGemClick();
    UiExtension::OpenModal(ModalKeys::Shop, {ShopTabCategory::GEM});
  });
}

}  // namespace Game::Scripts
