// The main screen header's shortcuts to the profile and the shop.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

// Children: "button_avatar", "button_buy_energy" and "button_buy_gem".
class PlayerInfoPrefab : public Widget {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Button> _buttonAvatar, _buttonBuyEnergy, _buttonBuyGem;
};

}  // namespace Game::Scripts
