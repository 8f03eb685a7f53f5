// The mini-games' economy: daily tickets, adverts for tickets and for more moves, and the prizes of a play.
#pragma once

#include <optional>

#include "minigames/domain/games/messages.h"

namespace Com::Orvan::Vode::MiniGame {

namespace MiniGameUtils {

// Nothing, and 0, for a game without a row.
std::optional<Resource> GetCost(int gameType);
int GetMaxAdsBonusStack(int gameType);

}  // namespace MiniGameUtils

class MiniGameService {
 public:
  struct Outcome {
    bool isWin = false;
    std::vector<Resource> prizes;
  };

  // Once a day: tops the tickets up to the daily number and renews the adverts for more.
  void Refresh();
  MiniGamePlayOutbound PlayMiniGame(const MiniGamePlayInbound& request);
  MiniGameAdsTicketOutbound WatchAdsTicket(const MiniGameAdsTicketInbound& request);
  MiniGameAdsBonusOutbound WatchAdsBonus(const MiniGameAdsBonusInbound& request);
  // Succeeds once for each paid play. One that was given up is paid like any other.
  MiniGameCompleteOutbound CompleteMiniGame(const MiniGameCompleteInbound& request);
  static Outcome GetGameResult(const MiniGameCompleteInbound& request);

  // How often an advert may still extend the current play.
  int AdsBonusStack = 0;

 private:
  std::optional<int> _paidGameType;
};

}  // namespace Com::Orvan::Vode::MiniGame
