// The record that the player took part in one season of an event.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Event {

struct PlayerEventJoinState {
  PlayerEventJoinState();
  void Describe(Fields& field);

  int Type = 0;
  int64_t Season = 0;
  // By product id: how often its popup has shown it in this season.
  OrderedMap<std::string, int> EventPackStates;
  DateTime StartTime;
};

}  // namespace Com::Orvan::Vode::Event

namespace Com::Orvan::Vode::Ranking::RankingUtils {

// Names a season in the join states and in all ranking data.
inline std::string GetRankingKey(int type, int64_t season) { return fmt::format("{}_{}", type, season); }

}  // namespace Com::Orvan::Vode::Ranking::RankingUtils
