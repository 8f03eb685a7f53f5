/*
 * Loads the settings and rewards of the mini-games and the album's puzzles. Describe names the
 * columns of a row. Convert keeps the first record where a table is a single set of settings, and
 * otherwise a map keyed by one field. The flip-card rewards and the puzzles also have lookups,
 * which read what Convert stored.
 */
#include "gamedata/tables/minigame_tables.h"

#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

void MiniGameConfig::Entry::Describe(Columns& column) {
  column(maxAdsStack, "maxAdsStack");
  column(intervalBetweenAds, "intervalBetweenAds");
  column(freeDaily, "freeDaily");
}

void MiniGameConfig::Convert(Sheet& sheet) { config = sheet.First<Entry>(); }

void MiniGameData::Entry::Describe(Columns& column) {
  column(gameType, "gameType");
  column(adsBonusStack, "adsBonusStack");
  column(cost, "cost");
  column(levelRequirement, "levelRequirement");
  column(requestRequirement, "requestRequirement");
}

void MiniGameData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::gameType); }

void MiniGameAdsReward::Entry::Describe(Columns& column) { column(adsRewards, "reward_{0}"); }

// The whole table is one record, whose list is filled from the numbered reward columns.
void MiniGameAdsReward::Convert(Sheet& sheet) { config = sheet.First<Entry>(); }

void MiniGame2048Config::Entry::Describe(Columns& column) {
  column(winPoint, "winPoint");
  column(maxMoveNumber, "maxMoveNumber");
  column(moveBonus, "moveBonus");
}

void MiniGame2048Config::Convert(Sheet& sheet) { config = sheet.First<Entry>(); }

void MiniGame2048RewardData::Entry::Describe(Columns& column) {
  column(point, "point");
  column(reward, "reward");
}

void MiniGame2048RewardData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::point); }

void MiniGameFlipCardConfig::Entry::Describe(Columns& column) {
  column(pairNumber, "pairNumber");
  column(flipNumber, "flipNumber");
  column(flipBonusNumber, "flipBonusNumber");
}

void MiniGameFlipCardConfig::Convert(Sheet& sheet) { data = sheet.First<Entry>(); }

void MiniGameFlipCardRewardData::Entry::Describe(Columns& column) {
  column(numberOpenPairBonus, "numberOpenPairBonus");
  column(rewardBonus, "rewardBonus");
  column(expEachPair, "expEachPair");
}

void MiniGameFlipCardRewardData::Convert(Sheet& sheet) {
  int expEachPair = 0;
  for (const Entry& row : sheet.Rows<Entry>()) {
    data.Replace(row.numberOpenPairBonus, row);
    // One amount serves for all pairs, though the column is repeated on each row: values of 0, 5
    // and 0 give 5. Starting from 0 means that a sheet without rows pays no experience.
    expEachPair = std::max(expEachPair, row.expEachPair);
  }
  SinglePairReward = Resource::Money(MoneyType::PLAYER_EXP, expEachPair);
}

int MiniGameFlipCardRewardData::GetMilestoneBonusPair(int numberPair) const {
  int reached = -1;
  // Runs through all the rows without stopping early, so the result is the highest milestone
  // reached only while the rows ascend. With keys 3, 6 and 9, seven pairs give 6 and two pairs
  // give -1.
  for (const auto& [pairs, row] : data) {
    if (pairs <= numberPair) reached = pairs;
  }
  return reached;
}

void PuzzleConfig::Entry::Describe(Columns& column) {
  column(id, "id");
  column(eventType, "eventType");
  column(rewards, "complete_{0}");
}

void PuzzleConfig::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::id); }

// The map is keyed by puzzle id, so finding one by event takes a scan. The first match wins, and
// an event without a puzzle gives null.
const PuzzleConfig::Entry* PuzzleConfig::GetPuzzle(int eventType) const {
  return FindRow(data, [&](const Entry& row) { return row.eventType == eventType; });
}

void PuzzleMilestoneRewardData::EntryRewardByPiece::Describe(Columns& column) {
  column(numberPiece, "numberPiece");
  column(rewards, "reward_{0}");
}

void PuzzleMilestoneRewardData::Entry::Describe(Columns& column) {
  column(id, "id");
  // Uniqueness holds within one puzzle; two puzzles may both have a milestone at the same number
  // of pieces.
  column.Unique(rewards, &EntryRewardByPiece::numberPiece);
}

void PuzzleMilestoneRewardData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::id); }

}  // namespace Com::Orvan::Vode::Csv
