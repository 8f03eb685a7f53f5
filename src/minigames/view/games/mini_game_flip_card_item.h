// A card of the memory game: it turns face up and down, and shrinks away once matched.
#pragma once

#include "minigames/domain/games/flip_card_board.h"
#include "minigames/view/games/mini_game_controller.h"

namespace Game::Scripts::UI {

class MiniGameFlipCardItem : public Widget {
 public:
  // Face down. The face is an item id.
  void Init(int face, std::function<void()> onSelect);
  Tween OnFaceUp() { return Turn(true); }
  Tween OnFaceDown() { return Turn(false); }
  Tween OnScaleDown();

 private:
  void Bind(Binder& bind) override;
  Tween Turn(bool isFaceUp);

  Ref<Node> _rectFront, _face;
  Ref<Image> _iconCard;
  Ref<Button> _buttonSelect;
};

}  // namespace Game::Scripts::UI
