// The merge game's board: blocks slide as far as they can, and two of one value that meet become one of twice that.
#pragma once

#include <array>
#include <optional>

#include "minigames/domain/games/messages.h"

namespace Com::Orvan::Vode::MiniGame {

// Cell (0, 0) is at the bottom left.
class MergeBoard {
 public:
  static constexpr int WIDTH = 4, HEIGHT = 4;
  // Blocks of the largest value do not merge.
  static constexpr int SmallestValue = 2, LargestValue = 256;
  static constexpr Cell Left{-1, 0}, Right{1, 0}, Down{0, -1}, Up{0, 1};
  static constexpr std::array Directions{Up, Down, Right, Left};

  struct Block {
    Cell Position;
    int Value = 0;
  };
  struct Slide {
    Cell From, To;
    // Into the block that came to rest there before it.
    bool Merges = false;
  };

  // Nothing for a tap. A diagonal counts as vertical.
  static std::optional<Cell> CalculateDirection(Vec2 swipe);

  MergeBoard() = default;
  MergeBoard(int winPoint, int moves) : MovesLeft(moves), _winPoint(winPoint) {}

  // The oldest first.
  const std::vector<Block>& Blocks() const { return _blocks; }
  // 0 for a free cell.
  int ValueAt(Cell cell) const;
  void Place(Cell cell, int value) { _blocks.push_back({cell, value}); }
  // Puts blocks of the smallest value on random free cells, and returns those cells.
  std::vector<Cell> SpawnBlocks(int amount);
  // Returns the blocks that went somewhere. If any did, it costs a move.
  std::vector<Slide> Move(Cell direction);

  // No swipe can change it.
  bool IsLocked() const;
  // Holding the winning block ends nothing until the moves are used up. A board that has both won and lost has lost.
  bool IsWin() const { return MovesLeft == 0 && HasWinningBlock(); }
  bool IsLose() const { return (MovesLeft == 0 && !HasWinningBlock()) || IsLocked(); }
  BoardTally Tally() const;

  int MovesLeft = 0;

 private:
  bool HasWinningBlock() const;
  void Remove(Cell cell);
  Slide Trace(const Block& block, Cell direction, const std::vector<Slide>& earlier) const;

  std::vector<Block> _blocks;
  int _winPoint = LargestValue;
};

}  // namespace Com::Orvan::Vode::MiniGame
