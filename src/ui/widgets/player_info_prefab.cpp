/*
 * Opens the profile and the shop from the header's buttons, and reports the screen space that the
 * counters take up. OnCreate records the instance that the static queries measure, so before it
 * runs they return none.
 */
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

// Grows the area to hold each active descendant: a span of 0 to 10 joined by a child's -5 to 3
// becomes -5 to 10. An inactive child is skipped with all beneath it.
void Extend(const Node& node, Bounds& area) {
  for (const Node* child : node.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (const auto* rect = child->Get<Rect>()) {
      const Bounds box = rect->ScreenBounds();
      area = {glm::min(area.Min, box.Min), glm::max(area.Max, box.Max)};
    }
    Extend(*child, area);
  }
}

}  // namespace

std::optional<float> PlayerInfoPrefab::LowestEdge() {
  const auto area = ScreenArea();
  // Screen y grows upwards here, so the lowest edge is the minimum.
  return area ? std::optional(area->Min.y) : std::nullopt;
}

std::optional<Bounds> PlayerInfoPrefab::ScreenArea() {
  // The main screen takes the counters' touches exactly while it shows them, or is fading them in.
  if (!_current || !_current->IsActiveAndEnabled() || !_current->GetRect().TakesInput) return std::nullopt;
  Bounds area = _current->GetRect().ScreenBounds();
  Extend(_current->GetNode(), area);
  return area;
}

void PlayerInfoPrefab::OnCreate() {
  // The instance created last is the one measured.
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
