/*
 * Opens random cells until the pieces or the closed cells run out, and enters each in two lists.
 * PiecesOpened gives the count for milestones and completion, while PiecesNotDisplayed holds a
 * cell back from IsPieceOpened until DisplayPuzzle clears that list.
 */
#include "minigames/domain/state/player_puzzle.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/json/fields.h"

namespace Com::Orvan::Vode {

void PlayerPuzzlePiece::Describe(Fields& field) {
  field(PosX, "x", "0");
  field(PosY, "y", "1");
}

void PlayerPuzzle::Describe(Fields& field) {
  field(Id, "id", "0");
  field(PiecesOpened, "piece_opened", "1");
  field(PiecesNotDisplayed, "piece_not_displayed", "2");
  field(State, "state", "3");
  field(PuzzleMilestoneClaims, "piece_milestone_claimed", "4");
}

bool PlayerPuzzle::IsPieceOpened(PlayerPuzzlePiece piece) const {
  return std::ranges::count(PiecesOpened, piece) > 0 && std::ranges::count(PiecesNotDisplayed, piece) == 0;
}

void PlayerPuzzle::NormalizePuzzle() {
  // A piece left at its default of -1, -1 has index -9 and is dropped.
  std::erase_if(PiecesOpened, [](const PlayerPuzzlePiece& piece) { return !piece.IsInGrid(); });
}

int64_t PlayerPuzzle::AddPuzzle(int64_t number) {
  // With 30 of the 32 cells open, 5 pieces open two and 3 are returned. The count check also
  // ensures that GetPuzzleIndexToOpened has a closed cell to pick.
  for (; number > 0 && OpenedCount() < MoneyConstant::PUZZLE_MAX_PIECE; --number) {
    const auto piece = PlayerPuzzlePiece::AtIndex(GetPuzzleIndexToOpened());
    PiecesOpened.push_back(piece);
    PiecesNotDisplayed.push_back(piece);
  }
  return number;
}

void PlayerPuzzle::Reset() {
  PiecesOpened.clear();
  PiecesNotDisplayed.clear();
  PuzzleMilestoneClaims.clear();
}

int PlayerPuzzle::GetPuzzleIndexToOpened() const {
  std::vector<int> closed;
  for (int index = 0; index < MoneyConstant::PUZZLE_MAX_PIECE; ++index) {
    if (std::ranges::count(PiecesOpened, index, &PlayerPuzzlePiece::Index) == 0) closed.push_back(index);
  }
  return Random::Pick(closed);
}

}  // namespace Com::Orvan::Vode
