// A plain pair-matching game, without a budget or prizes. No path of the game opens it.
#pragma once

#include "minigames/view/games/match_card_item_view.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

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
