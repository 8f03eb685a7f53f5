// The merge game's board on screen: it reads swipes anywhere on its node and shows what they do to the blocks.
#pragma once

#include "engine/ui/pointer_area.h"
#include "engine/ui/pointer_handler.h"
#include "minigames/domain/games/merge_board.h"
#include "minigames/view/games/mini_game_controller.h"

namespace Game::Scripts::UI {

class MiniGame2048Controller : public MiniGameController {
 public:
  static constexpr float TRAVEL_TIME = 0.15f;

  MiniGame2048Controller();

  MiniGame::MergeBoard& Board() { return _board; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void GenerateData() override;
  void GenerateLevel() override;
  int& MovesLeft() override { return _board.MovesLeft; }
  bool IsWin() const override { return _board.IsWin(); }
  bool IsLose() const override { return _board.IsLose(); }
  bool IsLocked() const override { return _board.IsLocked(); }
  MiniGame::BoardTally Tally() const override { return _board.Tally(); }

  void OnRelease(const Touch& touch);
  Task<> Move(Cell direction);
  // Spawns blocks, and shows the board as it is now.
  void SpawnBlocks(int amount);
  Vec2 PositionOf(Cell cell) const;
  Node& AddAt(const char* address, Cell cell);

  MiniGame::MergeBoard _board;
  // One for each cell, hidden while it is free. A slide only borrows it.
  OrderedMap<Cell, Ref<Image>> _blocks;
  Ref<PointerArea> _swipeArea;
  bool _isSwiping = false;
};

}  // namespace Game::Scripts::UI
