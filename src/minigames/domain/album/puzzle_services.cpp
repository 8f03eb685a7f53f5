/*
 * Fills, shows and pays out the album's puzzles, whose records live in the player's money
 * component. Pieces enter through AddPuzzle, which feeds the open event's puzzle and puts the
 * remainder into the unopened-piece balance. The claims check the record, pay through
 * RewardService, mark the record and then ask for a save. Only AddPuzzle creates a record here;
 * the requests refuse a puzzle that has none.
 */
#include "minigames/domain/album/puzzle_services.h"

#include <algorithm>

#include "events/domain/schedule/event_time_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Com::Orvan::Vode::Money {
namespace {

const Csv::PuzzleMilestoneRewardData::Entry* MilestonesOf(int puzzleId) {
  return VodeLoader::GetCsv<Csv::PuzzleMilestoneRewardData>().data.Find(puzzleId);
}

PlayerPuzzle& GetOrCreateRecord(int puzzleId) {
  // A reference into the map, so that the assignment below fills the entry itself.
  Shared<PlayerPuzzle>& record = Player::Money().Puzzles[puzzleId];
  if (!record) record = MakeShared<PlayerPuzzle>(PlayerPuzzle{.Id = puzzleId});
  return *record;
}

}  // namespace

Shared<PlayerPuzzle> PuzzleUtils::FindRecord(int puzzleId) { return Player::Money().Puzzles.GetOrDefault(puzzleId); }

const Csv::PuzzleConfig::Entry* PuzzleUtils::GetOpenPuzzle() {
  const auto event = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
  // Null when no event is open, which AddPuzzle takes as having no puzzle to fill.
  return event ? VodeLoader::GetCsv<Csv::PuzzleConfig>().GetPuzzle(event->Type) : nullptr;
}

bool PuzzleUtils::HasNews(int eventType) {
  const auto* row = VodeLoader::GetCsv<Csv::PuzzleConfig>().GetPuzzle(eventType);
  const Shared<PlayerPuzzle> puzzle = row ? FindRecord(row->id) : nullptr;
  if (!puzzle) return false;
  if (!puzzle->PiecesNotDisplayed.empty()) return true;
  const auto* milestones = MilestonesOf(puzzle->Id);
  // A milestone is news while reached but unclaimed: with 5 pieces opened, one at 4 counts and one
  // at 6 does not.
  return milestones && std::ranges::any_of(milestones->rewards.Keys(), [&](int numberPiece) {
           return numberPiece <= puzzle->OpenedCount() && !puzzle->IsMilestoneClaimed(numberPiece);
         });
}

void PuzzleResourceService::AddPuzzle(int64_t number) {
  if (const auto* row = PuzzleUtils::GetOpenPuzzle()) {
    PlayerPuzzle& puzzle = GetOrCreateRecord(row->id);
    puzzle.NormalizePuzzle();
    // What the record hands back replaces the number: if 5 are added and 2 come back, 2 go to the
    // balance. With no open puzzle all 5 do. No save is asked for here.
    number = puzzle.AddPuzzle(number);
  }
  if (number > 0) Player::Money().AddResource(MoneyType::PUZZLE_UNOPENED_PIECE, number);
}

PuzzleDisplayOutbound PuzzleService::DisplayPuzzle(const PuzzleDisplayInbound& request) {
  const auto puzzle = PuzzleUtils::FindRecord(request.PuzzleId);
  if (!puzzle) return Refuse<PuzzleDisplayOutbound>(LogicCode::PUZZLE_NOT_FOUND);
  puzzle->DisplayPuzzle();
  Singleton::Of<SnapshotService>().Save();
  return {};
}

PuzzleMilestoneClaimOutbound PuzzleService::ClaimPuzzleMilestone(const PuzzleMilestoneClaimInbound& request) {
  PuzzleMilestoneClaimOutbound result{.NumberPiece = request.NumberPiece};
  const auto* milestones = MilestonesOf(request.PuzzleId);
  const auto* milestone = milestones ? milestones->rewards.Find(request.NumberPiece) : nullptr;
  const auto puzzle = PuzzleUtils::FindRecord(request.PuzzleId);
  if (!milestone || !puzzle) return result.WithCode(LogicCode::PUZZLE_NOT_FOUND);
  if (puzzle->IsMilestoneClaimed(request.NumberPiece)) {
    return result.WithCode(LogicCode::PUZZLE_MILESTONE_ALREADY_CLAIMED);
  }
  // Reaching the number exactly is enough: with 4 opened, milestone 4 passes and 5 is refused.
  if (request.NumberPiece > puzzle->OpenedCount()) return result.WithCode(LogicCode::PUZZLE_MILESTONE_NOT_REACHED);
  auto& rewards = Singleton::Of<RewardService>();
  // A nonzero code leaves the milestone unclaimed, so the player can ask again.
  if (const int code = rewards.Add(milestone->rewards, EarnSource::PuzzleMilestoneClaim, request.PuzzleId)) {
    return result.WithCode(code);
  }
  puzzle->SetMilestoneClaimed(request.NumberPiece);
  Singleton::Of<SnapshotService>().Save();
  result.Rewards = milestone->rewards;
  return result;
}

PuzzleCompleteOutbound PuzzleService::CompletePuzzle(const PuzzleCompleteInbound& request) {
  PuzzleCompleteOutbound result{.Id = request.PuzzleId};
  const auto puzzle = PuzzleUtils::FindRecord(request.PuzzleId);
  if (!puzzle) return result.WithCode(LogicCode::PUZZLE_NOT_FOUND);
  // The completion pays once for the life of the account, whoever asks again.
  if (puzzle->IsCompleted()) return result.WithCode(LogicCode::PUZZLE_ALREADY_COMPLETED);
  if (puzzle->OpenedCount() < MoneyConstant::PUZZLE_MAX_PIECE) return result.WithCode(LogicCode::PUZZLE_NOT_COMPLETED);
  const auto* row = VodeLoader::GetCsv<Csv::PuzzleConfig>().data.Find(puzzle->Id);
  if (!row) return result.WithCode(LogicCode::PUZZLE_NOT_FOUND);
  if (const int code = Singleton::Of<RewardService>().Add(row->rewards, EarnSource::PuzzleComplete, puzzle->Id)) {
    return result.WithCode(code);
  }
  // Marked only after the payment succeeded, and before the save is asked for, so that a saved
  // reward does not go without the mark that stops a second payment.
  puzzle->CompletePuzzle();
  Singleton::Of<SnapshotService>().Save();
  result.Rewards = row->rewards;
  return result;
}

}  // namespace Com::Orvan::Vode::Money
