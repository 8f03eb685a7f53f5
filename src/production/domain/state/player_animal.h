// One farm animal of the home island.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::Animal {

struct PlayerAnimal {
  // Both times start a day back, so a new animal is hungry.
  PlayerAnimal();
  void Describe(Fields& field);

  bool IsCanFeed() const;
  // The price of the cooldown that is left is SpeedUpCost's, and whether an advert may shorten it is
  // AnimalUtils::IsCanShowAds.
  void WatchAds();

  int Id = 0;
  int Type = 0;
  // The cooldown runs from here.
  DateTime FeedTime;
  DateTime LastWatchAds;
};

}  // namespace Com::Orvan::Vode::Animal
