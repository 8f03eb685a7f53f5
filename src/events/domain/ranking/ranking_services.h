// The ranking's two requests: a season's board, and the reward for the last season's final position.
#pragma once

#include "events/domain/messages.h"
#include "events/domain/ranking/player_cache.h"

namespace Com::Orvan::Vode::Ranking {

class RankingGetService {
 public:
  // From the cache, unless that is older than GET_INTERVAL.
  Task<RankingGetOutbound> GetRanking(RankingGetInbound request);
  // Nothing when there is no such board, or it cannot be read.
  static Task<std::optional<ServerRanking>> FetchRankingFromFirestore(std::string rankingId);
  // Brings the player's own row up to date, if the cached board has one.
  void UpdateRankingInCache(const Event::EventTime& eventTime, int moneyType);

 private:
  struct State {
    // By season key.
    OrderedMap<std::string, ServerRanking> CachedRankings;
    // On the device's clock, which the correction to the server's time does not move.
    DateTime LastGetRanking = ZeroDateTime;
  };

  static Task<std::optional<ServerRanking>> FetchRanking(RankingGetInbound request);

  PlayerCache<State> _cache;
};

class RankingRewardService {
 public:
  // Pays once for each group, however many requests overlap.
  Task<RankingRewardGetOutbound> GetReward(RankingRewardGetInbound request);
};

}  // namespace Com::Orvan::Vode::Ranking
