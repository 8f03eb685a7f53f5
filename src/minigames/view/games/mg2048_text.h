// A number that floats up and fades. The board does not use it.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "minigames/domain/games/merge_board.h"
#include "minigames/view/games/mini_game_controller.h"

namespace Game::Scripts::UI {

class MG2048Text : public Widget {
 public:
  static constexpr float FADE_TIME = 1;

  // Destroys its node at the end.
  void Init(int value);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _text;
};

}  // namespace Game::Scripts::UI
