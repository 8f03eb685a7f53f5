// The memory game's board: cards lie face down, and each flip turns two of them up in search of a pair.
#pragma once

#include <optional>

#include "minigames/domain/games/messages.h"

namespace Com::Orvan::Vode::MiniGame {

// A card is its place in the deck, which is dealt column by column from the bottom left.
class FlipCardBoard {
 public:
  static constexpr int Rows = 3;

  FlipCardBoard() = default;
  // There are no more pairs than faces, twelve. The last column may be short, so that every card has its twin.
  FlipCardBoard(int pairNumber, int flips);

  int CardCount() const { return static_cast<int>(_cards.size()); }
  // Columns and rows.
  Cell GetLevelSize() const { return {(CardCount() + Rows - 1) / Rows, Rows}; }
  static Cell CellOf(int card) { return {card / Rows, card % Rows}; }
  // An item id.
  int FaceOf(int card) const { return _cards.at(card).Face; }
  bool IsOnBoard(int card) const { return !_cards.at(card).IsMatched; }

  // False for a card that is up already or gone, and for a third one.
  bool TurnUp(int card);
  // The cards that are up, in the order in which they were turned.
  const std::vector<int>& Turned() const { return _turned; }
  bool IsFlipComplete() const { return _turned.size() == 2; }
  bool IsMatch() const { return IsFlipComplete() && FaceOf(_turned[0]) == FaceOf(_turned[1]); }
  // Charges a complete flip, and takes its cards away or turns them down again.
  void EndFlip();

  bool IsWin() const { return 2 * _pairMatched == CardCount(); }
  bool IsLose() const { return MovesLeft < 1 && !IsWin(); }
  BoardTally Tally() const { return {{MiniGameTag::PAIR_MATCH, _pairMatched}}; }

  int MovesLeft = 0;

 private:
  struct Card {
    int Face = 0;
    bool IsMatched = false;
  };

  std::vector<Card> _cards;
  std::vector<int> _turned;
  int _pairMatched = 0;
};

}  // namespace Com::Orvan::Vode::MiniGame
