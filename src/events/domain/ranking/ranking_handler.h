// Answers the ranking's requests, and counts the ranking points of what the player spends.
#pragma once

namespace Com::Orvan::Vode::Ranking {

class RankingHandler {
 public:
  RankingHandler();
};

}  // namespace Com::Orvan::Vode::Ranking
