// The album's rules: earned pieces open cells of the event's puzzle, and milestones and the whole photo pay rewards.
#pragma once

#include "gamedata/tables/minigame_tables.h"
#include "minigames/domain/album/messages.h"
#include "minigames/domain/state/player_puzzle.h"

namespace Com::Orvan::Vode::Money {

namespace PuzzleUtils {

// Empty until the player has earned a piece of it.
Shared<PlayerPuzzle> FindRecord(int puzzleId);
// Joins the open event. Null without one, or when it has no puzzle.
const Csv::PuzzleConfig::Entry* GetOpenPuzzle();
// That event's puzzle has pieces to reveal or a milestone to claim.
bool HasNews(int eventType);

}  // namespace PuzzleUtils

class PuzzleResourceService {
 public:
  // The pieces that no puzzle takes are kept as money.
  void AddPuzzle(int64_t number);
};

class PuzzleService {
 public:
  PuzzleDisplayOutbound DisplayPuzzle(const PuzzleDisplayInbound& request);
  PuzzleMilestoneClaimOutbound ClaimPuzzleMilestone(const PuzzleMilestoneClaimInbound& request);
  // It is for the caller not to ask again for a completed puzzle.
  PuzzleCompleteOutbound CompletePuzzle(const PuzzleCompleteInbound& request);
};

}  // namespace Com::Orvan::Vode::Money
