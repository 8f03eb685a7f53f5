// The requests and results of the two mini-games.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::MiniGame {

namespace MiniGameType {
inline constexpr int GAME_2048 = 1000;
inline constexpr int GAME_FLIP_CARD = 2000;
}  // namespace MiniGameType

namespace MiniGameTag {
inline constexpr auto PAIR_MATCH = "pair_match";
}

// A board as it was left: the number of blocks of each value, or the number of pairs under PAIR_MATCH.
using BoardTally = OrderedMap<std::variant<int, std::string>, int>;

struct MiniGamePlayInbound : IVodeInbound {
  int GameType = 0;
};

struct MiniGamePlayOutbound : Outbound<MiniGamePlayOutbound> {
  int GameType = 0;
};

struct MiniGameAdsTicketInbound : IVodeInbound {
  std::string PlacementId;
};

struct MiniGameAdsTicketOutbound : Outbound<MiniGameAdsTicketOutbound> {
  std::vector<Resource> Rewards;
};

struct MiniGameAdsBonusInbound : IVodeInbound {
  std::string PlacementId;
  int GameType = 0;
};

struct MiniGameAdsBonusOutbound : Outbound<MiniGameAdsBonusOutbound> {
  int GameType = 0;
  // Moves or flips.
  int BonusNumber = 0;
};

struct MiniGameCompleteInbound : IVodeInbound {
  int GameType = 0;
  bool IsCancel = false;
  BoardTally GameResult;
};

struct MiniGameCompleteOutbound : Outbound<MiniGameCompleteOutbound> {
  int GameType = 0;
  bool IsCancel = false;
  std::vector<Resource> Rewards;
  bool IsWin = false;
};

}  // namespace Com::Orvan::Vode::MiniGame
