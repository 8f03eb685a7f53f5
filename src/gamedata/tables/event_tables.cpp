/*
 * Loads the tables for events, rankings, daily tasks and the daily check-in. Describe ties columns
 * to fields, and nested tables are built by describing a group of rows inside its parent row.
 * Convert then keys the outer rows, or takes the first one for the ranking settings. The lookups
 * hand out pointers into the loaded tables, with null for no match, so callers must test the
 * result and must not outlive the table. The two check-in tables also insist on a fixed number of
 * rows.
 */
#include "gamedata/tables/event_tables.h"

#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

void EventConfig::Entry::Describe(Columns& column) {
  column(eventType, "eventType");
  column(rankingMinPoint, "rankingMinPoint");
  column(moneyTypeForPoint, "moneyTypeForPoint");
  column(moneyTypeForTicket, "moneyTypeForTicket");
  column(mapList, "mapList");
}

void EventConfig::Convert(Sheet& sheet) { sheet.Keyed(configs, &Entry::eventType); }

void EventPointConvertData::EntryConvertRate::Describe(Columns& column) {
  column(moneyTypeSource, "moneyTypeSource");
  column(moneyTypeDestination, "moneyTypeDestination");
  column(convertRate, "convertRate");
}

void EventPointConvertData::Entry::Describe(Columns& column) {
  column(eventType, "eventType");
  // The source money is the key, so an event holds one rate, and one destination, for each source.
  column.Keyed(rates, &EntryConvertRate::moneyTypeSource);
}

void EventPointConvertData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::eventType); }

void EventRewardData::EntryRewardByRank::Describe(Columns& column) {
  column(minRank, "minRank");
  column(maxRank, "maxRank");
  column(rewards, "reward_{0}");
}

void EventRewardData::EntryRewardByTime::Describe(Columns& column) {
  column(timeInSecondToEnd, "timeInSecondToEnd");
  column.Rows(rewards);
}

// Rewards nest twice: an event has time bands, and each band has rows by rank. A caller picks the
// band by time first and then asks that band for the rank.
void EventRewardData::Entry::Describe(Columns& column) {
  column(eventType, "eventType");
  column.Rows(rewards);
}

void EventRewardData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::eventType); }

const EventRewardData::EntryRewardByRank* EventRewardData::EntryRewardByTime::GetReward(int rank) const {
  // Both ends of a range belong to it, and the first matching row wins if ranges overlap. With
  // ranges 1 to 1 and 2 to 10, rank 10 gets the second row and rank 11 gets null.
  return FindRow(rewards, [&](const EntryRewardByRank& row) { return row.minRank <= rank && rank <= row.maxRank; });
}

// Searches from the last row back for a band whose time is strictly greater than deltaTime, so
// bands must be listed from the longest time to the shortest to get the tightest fit. With 3600,
// 600 and 60, a deltaTime of 100 skips 60 and takes 600; exactly 60 also takes 600, and 3600 or
// more gets null.
const EventRewardData::EntryRewardByTime* EventRewardData::Entry::GetReward(int64_t deltaTime) const {
  const auto band = std::find_if(rewards.rbegin(), rewards.rend(),
                                 [&](const EntryRewardByTime& row) { return row.timeInSecondToEnd > deltaTime; });
  return band == rewards.rend() ? nullptr : &*band;
}

void RankingConfig::Entry::Describe(Columns& column) {
  column(defaultCompetitiveTier, "defaultCompetitiveTier");
  column(maxCompetitiveTier, "maxCompetitiveTier");
  column(topPositionTierUp, "topPositionTierUp");
  column(bottomPositionTierDown, "bottomPositionTierDown");
}

void RankingConfig::Convert(Sheet& sheet) { Config = sheet.First<Entry>(); }

void DailyTaskQuestData::Entry::Describe(Columns& column) {
  column(tier, "tier");
  // Quests are keyed within their tier, so the same quest id may stand in several tiers with
  // different rows. That is why GetQuestEntry needs both numbers.
  column.Keyed(questEntries, &QuestData::Entry::questId);
}

void DailyTaskQuestData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::tier); }

std::vector<int> DailyTaskQuestData::Entry::GetAvailableQuestIds(
    const std::function<bool(const QuestData::Entry&)>& isQuestCanGen) const {
  // The caller's test alone decides which quests qualify. The result is empty when none of them
  // do.
  return KeysWhere(questEntries, isQuestCanGen);
}

const QuestData::Entry* DailyTaskQuestData::GetQuestEntry(int tier, int questId) const {
  const Entry* row = data.Find(tier);
  return row ? row->questEntries.Find(questId) : nullptr;
}

void DailyTaskQuestReward::Entry::Describe(Columns& column) {
  column(tier, "tier");
  column(rewards, "reward_{0}");
}

void DailyTaskQuestReward::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::tier); }

void DailyTaskQuestMilestoneReward::Entry::Describe(Columns& column) {
  column(milestone, "milestone");
  column(rewards, "reward_{0}");
}

void DailyTaskQuestMilestoneReward::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::milestone); }

void DailyTaskQuestTierByPlayerLevel::Entry::Describe(Columns& column) {
  column(playerLevel, "playerLevel");
  column(tier1, "tier1");
  column(tier2, "tier2");
  column(tier3, "tier3");
  column(tier4, "tier4");
}

void DailyTaskQuestTierByPlayerLevel::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::playerLevel); }

void DailyCheckInData::Entry::Describe(Columns& column) {
  column(day, "day");
  column(reward, "reward");
}

void DailyCheckInData::Convert(Sheet& sheet) {
  sheet.Keyed(data, &Entry::day);
  // The count is known only once all rows are loaded, and a wrong one concerns the sheet as a
  // whole, not a single row.
  if (data.size() == NumberOfDays) return;
  sheet.Whole().Fail(fmt::format("Number of weeks in daily check-in is invalid: numberOfDays={0}", data.size()));
}

void DailyCheckInMilestoneData::Entry::Describe(Columns& column) {
  column(day, "day");
  column(rewards, "reward_{0}");
}

void DailyCheckInMilestoneData::Convert(Sheet& sheet) {
  sheet.Keyed(data, &Entry::day);
  // The highest day must be found before the count is checked, because a correct count returns at
  // once.
  for (const auto& [day, row] : data) highestDay = std::max(highestDay, day);
  if (data.size() == NumberOfMilestones) return;
  sheet.Whole().Fail(fmt::format("Number of days in weekly check-in is invalid: numberOfWeeks={0}", data.size()));
}

}  // namespace Com::Orvan::Vode::Csv
