// What the server side takes from the design tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Hearth::Platform::ServerContent {

// The event types, in the order in which they take turns.
std::vector<int> EventRota();
// The points with which a player first appears on a board.
int RankingMinPoint(int eventType);
// The last rank that has a reward; 0 if none has.
int LastRewardedRank(int eventType);

std::vector<int> AvatarIds();
std::vector<int> FrameIds();

// In US dollars.
std::optional<double> PriceOf(const std::string& productId);

bool HasRevenueTiers(const std::string& countryCode);

}  // namespace Hearth::Platform::ServerContent
