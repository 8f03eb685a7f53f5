/*
 * Saves the two ranking documents and answers when a player was placed and how a board is ordered.
 * A player's entries are found by the season key from GetRankingKey, a board's by player id. The
 * order is defined in operator< alone; GetSortedRanking applies it and GetPosition counts along
 * the result, so changing it also moves the places.
 */
#include "events/domain/state/ranking_records.h"

#include "events/domain/state/event_time.h"
#include "events/domain/state/player_event_join_state.h"
#include "foundation/json/fields.h"
#include "foundation/toolkit/encoding.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::Ranking {

void PlayerRankingEntry::Describe(Fields& field) {
  field(RankingId, "rankingId");
  field(CreatedTime, "createdTime");
}

void PlayerRanking::Describe(Fields& field) {
  field(PlayerId, "playerId");
  field(RankingEntries, "rankingIdMap");
}

DateTime PlayerRanking::GetDeltaTime(int eventType, int64_t eventSeason) const {
  // Type 3 in season 12 is looked up as "3_12".
  const auto* entry = RankingEntries.Find(RankingUtils::GetRankingKey(eventType, eventSeason));
  return entry ? entry->CreatedTime : TimeManager::Time();
}

std::optional<PlayerRankingEntry> PlayerRanking::GetMostRecentRankingEntry(
    const std::optional<Event::EventTime>& excludedEvent) const {
  // Built like the map's own keys, so that the event can be left out by comparing strings.
  const std::string excluded =
      excludedEvent ? RankingUtils::GetRankingKey(excludedEvent->Type, excludedEvent->Season) : "";
  std::optional<PlayerRankingEntry> latest;
  for (const auto& [key, entry] : RankingEntries) {
    // Strictly later, so of two entries made at the same time the first in map order stays. With
    // no entry but the excluded one, the result is empty.
    if (key != excluded && (!latest || entry.CreatedTime > latest->CreatedTime)) latest = entry;
  }
  return latest;
}

void ServerRankingEntry::Describe(Fields& field) {
  field(PlayerId, "player_id");
  field(PlayerName, "player_name");
  field(Point, "point");
  field(AvatarId, "avatar_id");
  field(FrameId, "frame_id");
  field(CreatedTime, "created_time");
  field(DeltaTimeToEndOfEvent, "delta_time");
}

bool ServerRankingEntry::operator<(const ServerRankingEntry& other) const {
  // Less means nearer the top, so points compare in reverse: 500 sorts before 300.
  if (Point != other.Point) return Point > other.Point;
  if (CreatedTime != other.CreatedTime) return CreatedTime < other.CreatedTime;
  // UTF-16 order puts characters above U+FFFF before some that a plain byte comparison would put
  // first.
  return ::Orvan::Core::Toolkit::CompareUtf16Order(PlayerName, other.PlayerName) < 0;
}

void ServerRanking::Describe(Fields& field) {
  field(Id, "id");
  field(EventType, "eventType");
  field(EventSeason, "eventSeason");
  field.Keyed(Rankings, RankingTag::EVENT_RANKING, Fields::None, std::mem_fn(&ServerRankingEntry::PlayerId));
  field(CreatedTime, "createdTime");
}

std::vector<ServerRankingEntry> ServerRanking::GetSortedRanking() const {
  std::vector<ServerRankingEntry> entries = Rankings.Values();
  // Works on a copy and leaves the map alone; entries equal in all three respects keep their map
  // order.
  std::ranges::stable_sort(entries, std::less());
  return entries;
}

int ServerRanking::GetPosition(const std::string& playerId) const {
  const auto entries = GetSortedRanking();
  const auto own = std::ranges::find(entries, playerId, &ServerRankingEntry::PlayerId);
  // The index counts from 0: a player found at index 2 is in place 3.
  return own == entries.end() ? 1 : static_cast<int>(own - entries.begin()) + 1;
}

}  // namespace Com::Orvan::Vode::Ranking
