// The saved part of the mini-games: how many adverts may still be watched for tickets today.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::MiniGame {

struct PlayerMiniGame {
  // A new record is due for its first refresh.
  PlayerMiniGame();
  void Describe(Fields& field);

  bool CanWatchAds() const { return AdsStackNumber > 0; }
  void WatchAds();

  // The last daily refresh.
  DateTime ResetTime;
  int AdsStackNumber = 0;
};

}  // namespace Com::Orvan::Vode::MiniGame
