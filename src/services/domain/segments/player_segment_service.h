// Decides the player's segment group from the advert values of the other players of their country.
#pragma once

#include <string>
#include <vector>

#include "services/domain/state/player_segment.h"

namespace Com::Orvan::Vode::Segment {

class PlayerSegmentService {
 public:
  // Decides the group anew. When the query fails the group stays as it was.
  Task<> DealPlayerSegment();
  Task<int> GetGroupForPlayer();
  // The advert values of the other players of a country.
  Task<std::vector<double>> FetcheCPMs(std::string countryCode, std::string currentPlayerId);
};

}  // namespace Com::Orvan::Vode::Segment
