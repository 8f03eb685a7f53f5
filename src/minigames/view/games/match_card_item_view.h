// A card of the plain pair-matching game. A tap on it turns it over.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class MatchCardItemView : public Widget {
 public:
  void Setup(int cardId, Callback onSelect);
  void OnFaceUp() { Turn(true); }
  void OnFaceDown() { Turn(false); }

  // An item id.
  int CardId = 0;

 private:
  void Bind(Binder& bind) override;
  void Turn(bool isFaceUp);

  Ref<Image> _imageItem;
  Ref<Node> _rectFront, _rectBehind;
  Ref<Button> _button;
  Tween _turn;
};

}  // namespace Game::Scripts::UI
