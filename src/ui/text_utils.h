// Amounts as rich text, coloured against a cap or a requirement, and a few other texts that many views show.
#pragma once

#include <cstdint>
#include <string>

namespace Game::Scripts::TextUtils {

inline constexpr char HEX_RED[] = "#FF565D";
inline constexpr char HEX_WHITE[] = "#FFFFFF";
inline constexpr char HEX_GREEN[] = "#50C209";

// "current/max", with the first red from that share of the second on.
std::string GetTextLimitCap(int64_t current, int64_t max, float ratio);
// "current/require", with the first red or green.
std::string GetTextQuantityOverRequire(int64_t current, int64_t require);
// A price: red when it cannot be paid, and "Free" for 0.
std::string GetTextRequire(int64_t current, int64_t require);
// "current/require", all green once reached.
std::string GetTextProgress(int64_t current, int64_t require);
// Struck through.
std::string GetOriginCostText(int64_t cost);
// With the middle masked.
std::string GetPlayerIdForDisplay();
// A player who has no name of their own is shown the game's name for a farmer, in the chosen language.
std::string GetPlayerNameForDisplay(const std::string& playerName);
std::string GetApplicationVersionForDisplay();

}  // namespace Game::Scripts::TextUtils
