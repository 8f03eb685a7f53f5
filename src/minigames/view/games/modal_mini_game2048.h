// The first play of a run waits behind a guide.
#pragma once

#include "minigames/view/games/mini_game_modals.h"

namespace Game::Scripts::UI {

class ModalMiniGame2048 : public MiniGamePlayModal {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;

 private:
  void Bind(Binder& bind) override;
  void ShowGuide(bool isShown);
  void ShowRewardInfo();

  Ref<Node> popupGuide;
  Ref<Button> buttonStart;
};

}  // namespace Game::Scripts::UI
