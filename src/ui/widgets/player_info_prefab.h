// The main screen header's shortcuts to the profile and the shop.
#pragma once

#include <optional>

#include "ui/view_fwd.h"

namespace Game::Scripts {

// Children: "button_avatar", "button_buy_energy" and "button_buy_gem".
class PlayerInfoPrefab : public Widget {
 public:
  // In screen units, the lowest edge of the counters as they are laid out now, with the timers that hang beneath them;
  // none where the main screen does not show them.
  static std::optional<float> LowestEdge();
  // In screen units, all that the counters cover, from that edge to their top; none where they are not shown.
  static std::optional<Bounds> ScreenArea();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Button> _buttonAvatar, _buttonBuyEnergy, _buttonBuyGem;
  // The main screen's.
  static inline Ref<PlayerInfoPrefab> _current;
};

}  // namespace Game::Scripts
