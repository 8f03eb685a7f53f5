/*
 * Deals twins in random order and runs one flip at a time: TurnUp gathers two cards, and until
 * EndFlip has settled and cleared them it refuses another.
 */
#include "minigames/domain/games/flip_card_board.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace Com::Orvan::Vode::MiniGame {
namespace {

constexpr std::array Faces{31001001, 31001005, 31005005, 31001018, 31003003, 31002001,
                           31002007, 31003018, 31004005, 31004013, 31002018, 31002020};

}  // namespace

FlipCardBoard::FlipCardBoard(int pairNumber, int flips) : MovesLeft(flips) {
  // Asking for 7 pairs deals 14 cards: four full columns and one of two.
  for (int pair = 0; pair < pairNumber && pair < std::ssize(Faces); ++pair) {
    _cards.insert(_cards.end(), 2, Card{Faces[pair]});
  }
  Random::Shuffle(_cards);
}

bool FlipCardBoard::TurnUp(int card) {
  if (IsFlipComplete() || !IsOnBoard(card) || std::ranges::find(_turned, card) != _turned.end()) return false;
  _turned.push_back(card);
  return true;
}

void FlipCardBoard::EndFlip() {
  if (!IsFlipComplete()) return;
  --MovesLeft;
  // IsMatch reads _turned, so it is asked before the list is cleared.
  if (IsMatch()) {
    ++_pairMatched;
    for (const int card : _turned) _cards[card].IsMatched = true;
  }
  _turned.clear();
}

}  // namespace Com::Orvan::Vode::MiniGame
