// One photo of the album: a grid of covered cells, which the pieces earned during an event open at random.
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

namespace MoneyConstant {
inline constexpr int PUZZLE_WIDTH = 8;
inline constexpr int PUZZLE_HEIGHT = 4;
inline constexpr int PUZZLE_MAX_PIECE = PUZZLE_WIDTH * PUZZLE_HEIGHT;
inline constexpr int PUZZLE_TO_ENERGY_CONVERT_RATE = 5;
}  // namespace MoneyConstant

enum class PuzzleState { NOT_COMPLETED = 0, COMPLETED = 1 };

struct PlayerPuzzlePiece {
  static PlayerPuzzlePiece AtIndex(int index) {
    return {index / MoneyConstant::PUZZLE_WIDTH, index % MoneyConstant::PUZZLE_WIDTH};
  }

  void Describe(Fields& field);
  int64_t Index() const { return PosY + int64_t{MoneyConstant::PUZZLE_WIDTH} * PosX; }
  bool IsInGrid() const { return Index() >= 0 && Index() < MoneyConstant::PUZZLE_MAX_PIECE; }
  bool operator==(const PlayerPuzzlePiece&) const = default;

  // The row, and the column.
  int PosX = -1;
  int PosY = -1;
};

class PlayerPuzzle {
 public:
  void Describe(Fields& field);

  int OpenedCount() const { return static_cast<int>(PiecesOpened.size()); }
  // A cell whose reveal has not been played still counts as closed.
  bool IsPieceOpened(PlayerPuzzlePiece piece) const;
  bool IsAllPiecesOpened() const { return OpenedCount() == MoneyConstant::PUZZLE_MAX_PIECE; }
  bool IsCompleted() const { return State == PuzzleState::COMPLETED; }
  bool IsUnlocked() const { return IsAllPiecesOpened() || IsCompleted(); }
  bool IsAwaitingCompletion() const { return IsAllPiecesOpened() && !IsCompleted(); }
  bool IsMilestoneClaimed(int numberPiece) const { return PuzzleMilestoneClaims.GetOrDefault(numberPiece); }

  // Drops the stored pieces that lie outside the grid.
  void NormalizePuzzle();
  // Opens up to `number` cells, and returns how many pieces are left over.
  int64_t AddPuzzle(int64_t number);
  void CompletePuzzle() { State = PuzzleState::COMPLETED; }
  void DisplayPuzzle() { PiecesNotDisplayed.clear(); }
  void SetMilestoneClaimed(int numberPiece) { PuzzleMilestoneClaims.Replace(numberPiece, true); }
  // For a new season. A completed puzzle stays completed.
  void Reset();

  int Id = 0;
  // In the order of opening.
  std::vector<PlayerPuzzlePiece> PiecesOpened;
  // Those of them that the player has not seen yet.
  std::vector<PlayerPuzzlePiece> PiecesNotDisplayed;
  PuzzleState State = PuzzleState::NOT_COMPLETED;
  // By the milestone's number of pieces.
  OrderedMap<int, bool> PuzzleMilestoneClaims;

 private:
  // A closed cell at random, of which there must be one.
  int GetPuzzleIndexToOpened() const;
};

}  // namespace Com::Orvan::Vode
