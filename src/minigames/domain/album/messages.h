// The requests and results of the album's puzzles.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::Money {

// The player has seen the new pieces.
struct PuzzleDisplayInbound : IVodeInbound {
  int PuzzleId = 0;
};

struct PuzzleDisplayOutbound : Outbound<PuzzleDisplayOutbound> {};

struct PuzzleMilestoneClaimInbound : IVodeInbound {
  int PuzzleId = 0;
  int NumberPiece = 0;
};

struct PuzzleMilestoneClaimOutbound : Outbound<PuzzleMilestoneClaimOutbound> {
  int NumberPiece = 0;
  std::vector<Resource> Rewards;
};

struct PuzzleCompleteInbound : IVodeInbound {
  int PuzzleId = 0;
};

struct PuzzleCompleteOutbound : Outbound<PuzzleCompleteOutbound> {
  int Id = 0;
  std::vector<Resource> Rewards;
};

}  // namespace Com::Orvan::Vode::Money
