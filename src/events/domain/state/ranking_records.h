// The ranking's two cloud documents: where a player was placed in each season, and the board of one group. The backend
// creates both; the game only ever writes the player's own entry on a board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Event {
// An entry of the event schedule, which is not the player's.
struct EventTime;
}  // namespace Com::Orvan::Vode::Event

namespace Com::Orvan::Vode::Ranking {

// In seconds.
namespace RankingConstant {
inline constexpr int GET_INTERVAL = 30;
inline constexpr int UPDATE_INTERVAL = 20;
inline constexpr int EVENT_DURATION_DEFAULT = 259200;
}  // namespace RankingConstant

namespace RankingTag {
inline constexpr auto EVENT_RANKING = "eventRanking";
}

struct PlayerRankingEntry {
  void Describe(Fields& field);

  // The id of the group's board.
  std::string RankingId;
  DateTime CreatedTime = ZeroDateTime;
};

struct PlayerRanking {
  void Describe(Fields& field);

  // When the player was placed in that season; now if they were not.
  DateTime GetDeltaTime(int eventType, int64_t eventSeason) const;
  std::optional<PlayerRankingEntry> GetMostRecentRankingEntry(
      const std::optional<Event::EventTime>& excludedEvent) const;

  std::string PlayerId;
  // By season key.
  OrderedMap<std::string, PlayerRankingEntry> RankingEntries;
};

struct ServerRankingEntry {
  void Describe(Fields& field);

  // Board order: more points, then whoever got there first, then the name.
  bool operator<(const ServerRankingEntry& other) const;

  std::string PlayerId;
  std::string PlayerName;
  int64_t Point = 0;
  int AvatarId = 0;
  int FrameId = 0;
  // The time of the last upload.
  DateTime CreatedTime = ZeroDateTime;
  // The seconds of the event that were left when the player was placed.
  int64_t DeltaTimeToEndOfEvent = 0;
};

struct ServerRanking {
  void Describe(Fields& field);

  std::vector<ServerRankingEntry> GetSortedRanking() const;
  // From 1. A player who is not on the board also gets 1.
  int GetPosition(const std::string& playerId) const;

  std::string Id;
  int EventType = 0;
  int64_t EventSeason = 0;
  // By player id.
  OrderedMap<std::string, ServerRankingEntry> Rankings;
  DateTime CreatedTime = ZeroDateTime;
};

}  // namespace Com::Orvan::Vode::Ranking
