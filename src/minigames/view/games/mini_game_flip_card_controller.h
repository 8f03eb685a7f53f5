// The memory game's board on screen.
#pragma once

#include "minigames/domain/games/flip_card_board.h"
#include "minigames/view/games/mini_game_controller.h"
#include "minigames/view/games/mini_game_flip_card_item.h"

namespace Game::Scripts::UI {

// Answers the base controller's questions about moves, winning, losing and the tally straight from
// one FlipCardBoard held by value, so the view keeps no second copy of the score. The card widgets
// sit beside it, indexed by card.
class MiniGameFlipCardController : public MiniGameController {
 public:
  static constexpr float SPACE = 10;

  MiniGameFlipCardController();

  const MiniGame::FlipCardBoard& Board() const { return _board; }

 private:
  void GenerateData() override;
  void GenerateLevel() override;
  // Hands out a reference, so a write through it changes the board's own budget.
  int& MovesLeft() override { return _board.MovesLeft; }
  bool IsWin() const override { return _board.IsWin(); }
  bool IsLose() const override { return _board.IsLose(); }
  MiniGame::BoardTally Tally() const override { return _board.Tally(); }

  Task<> SelectCard(int card);
  Task<> ResolveFlip();

  MiniGame::FlipCardBoard _board;
  // By card.
  std::vector<Ref<MiniGameFlipCardItem>> _itemViews;
};

}  // namespace Game::Scripts::UI
