// Finds the group in which the player competes in a season, asking the backend for one at the right tier if need be.
#pragma once

#include "events/domain/ranking/player_cache.h"
#include "events/domain/schedule/event_time_service.h"
#include "events/domain/state/ranking_records.h"

namespace Com::Orvan::Vode::Ranking {

namespace RankingRoute {
inline constexpr auto RANKING_ID_GET = "ranking/get-id";
}

// A failed cloud read fails the task.
class RankingIdService {
 public:
  // Empty when the backend gives none. Calls that overlap share one lookup.
  Task<std::string> FetchRankingId(int eventType, int64_t eventSeason);
  // The seconds from the player's placement to the event's end.
  Task<int64_t> GetDeltaTimeToEndOfEvent(Event::EventTime eventTime);
  // The last placement in a season other than the open one, freshly read.
  Task<std::optional<PlayerRankingEntry>> GetMostRecentRankingEntry();

 private:
  struct State {
    // As last read; none until the player's document exists.
    std::optional<Ranking::PlayerRanking> PlayerRanking;
    // By season key.
    OrderedMap<std::string, Task<std::string>> Lookups;

    std::string FindRankingId(const std::string& seasonKey) const;
  };

  static Task<> GetOrCreateRankingFromFirestore(Shared<State> state);
  static Task<std::string> LookUp(Shared<State> state, int eventType, int64_t eventSeason);
  static Task<std::string> GetRankingIdFromServer(int eventType, int64_t eventSeason, std::string playerId);

  PlayerCache<State> _cache;
};

class RankingCompetitiveService {
 public:
  // The tier for the next placement, within the configured range. It is stored once the placement has been made.
  Task<int> GetCompetitiveTier();
};

}  // namespace Com::Orvan::Vode::Ranking
