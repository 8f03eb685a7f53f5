// The modal in which one paid play of the memory game runs.
#pragma once

#include "minigames/view/games/mini_game_modals.h"

namespace Game::Scripts::UI {

class ModalMiniGameFlipCard : public MiniGamePlayModal {
 public:
  void WillPushEnter() override;

 private:
  void ShowPrizes();
  void ShowReward(int numberPair, const Resource& reward);
};

}  // namespace Game::Scripts::UI
