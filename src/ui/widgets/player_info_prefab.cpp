#include "ui/widgets/player_info_prefab.h"

#include "services/domain/analytics/button_tracker.h"
#include "ui/view.h"

namespace Game::Scripts {

void PlayerInfoPrefab::Bind(Binder& bind) {
  bind(_buttonAvatar, "button_avatar");
  bind(_buttonBuyEnergy, "button_buy_energy");
  bind(_buttonBuyGem, "button_buy_gem");
}

void PlayerInfoPrefab::OnCreate() {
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
