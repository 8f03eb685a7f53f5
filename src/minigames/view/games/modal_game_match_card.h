// A plain pair-matching game, without a budget or prizes. No path of the game opens it.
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

class ModalGameMatchCard : public GameModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  void GenLevel();
  void SelectCard(MatchCardItemView& card);
  bool IsWin() const { return _cardSets.empty(); }
  bool IsOpen(int cardId) const;

  Ref<Rect> _gridLayout;
  // The faces whose pair is still to be found.
  std::vector<int> _cardSets;
  Ref<MatchCardItemView> _currentCard;
  std::vector<Ref<MatchCardItemView>> _itemViews;
};

}  // namespace Game::Scripts::UI
