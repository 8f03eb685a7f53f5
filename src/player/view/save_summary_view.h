// One of the two copies.
#pragma once

#include "kernel/domain/saving/player_load_result.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class SaveSummaryView : public Widget {
 public:
  // A side without a copy shows dashes.
  void UpdateUI(const Shared<PlayerMoneyInventory>& money);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _textLevel, _textExp, _textEnergy;
  Ref<Slider> _slider;
};

}  // namespace Game::Scripts
