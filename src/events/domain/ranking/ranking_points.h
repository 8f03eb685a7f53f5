// How spending during an event earns points, and how the score reaches the season's board.
#pragma once

#include <functional>

#include "events/domain/ranking/player_cache.h"
#include "events/domain/schedule/event_time_service.h"
#include "events/domain/state/ranking_records.h"
#include "gamedata/resource.h"
#include "gamedata/sources.h"
#include "kernel/base/time/time_update_service.h"

namespace Com::Orvan::Vode::Ranking {

// What the running boost-up multiplies the points by. The boost-ups' handler sets it when the game starts.
struct RankingPointFactor {
  std::function<float()> Get = [] { return 1.0f; };
};

namespace RankingUtils {

// What a money cost is worth in an event, boost-up included; nothing for a money without a rate.
std::optional<Resource> GetPoint(const Resource& cost, int eventType);

}  // namespace RankingUtils

class RankingPointService {
 public:
  // Gems count whatever they were spent on; energy only when it cleared an obstacle.
  void UpdatePoint(const Resource& cost, SpendSource source);

 private:
  bool _isHasTriggeredEvent = false;
};

class RankingUpdateService final : public IUpdateTime {
 public:
  RankingUpdateService();

  void StartUpdate() { _isStart = true; }
  Task<> UpdateAtFixedInterval() override;
  // Whether an event is open and the player has the points that its board asks for.
  bool IsEnoughPoint() const;

 private:
  struct State {
    // The entry last uploaded, by season key.
    OrderedMap<std::string, ServerRankingEntry> Uploaded;
    // On the device's clock, which the correction to the server's time does not move.
    DateTime LastUpdate = ZeroDateTime;
    bool IsUpdating = false;
    bool HasWarned = false;
  };

  static Task<> UpdateRankingInFirestore(Shared<State> state, Event::EventTime event);

  PlayerCache<State> _cache;
  bool _isStart = false;
};

}  // namespace Com::Orvan::Vode::Ranking
