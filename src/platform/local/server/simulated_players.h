// The other players, who are made up: rivals on a ranking board, and the peers that a segment is judged against.
#pragma once

#include <string>
#include <vector>

#include "platform/documents/document_store.h"

namespace Hearth::Platform {

// A board holds these and the player.
inline constexpr int MaxRivals = 19;

// What a board keeps so that its rivals can be derived at any later time.
struct RivalPlan {
  int Tier = 0;
  Engine::DateTime EventStart;
  Engine::DateTime EventEnd;
};

void PlanRivals(Value& board, const RivalPlan& plan);
// Adds the rivals as they stand at `now` to a board that has a plan. The entries already on it stay as they are.
void AddRivals(Value& board, Engine::DateTime now);

// The range of one advert's revenue, in US dollars. It reaches past the best peer, so every segment group can be had.
inline constexpr float LowestAdvertRevenue = 0.004f;
inline constexpr float HighestAdvertRevenue = 0.044f;

std::vector<DocumentSnapshot> SegmentPeers(const std::string& countryCode);

}  // namespace Hearth::Platform
