// The requests for farm animals and their results, which always echo the animal.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::Animal {

struct AnimalFeedInbound : IVodeInbound {
  int AnimalId = 0;
};
struct AnimalFeedOutbound : Outbound<AnimalFeedOutbound> {
  int AnimalId = 0;
  std::vector<Resource> Rewards;
};

struct AnimalSpeedUpInbound : IVodeInbound {
  int AnimalId = 0;
};
struct AnimalSpeedUpOutbound : Outbound<AnimalSpeedUpOutbound> {
  int AnimalId = 0;
};

struct AnimalWatchAdsInbound : IVodeInbound {
  int IdOnMap = 0;
};
struct AnimalWatchAdsOutbound : Outbound<AnimalWatchAdsOutbound> {
  int IdOnMap = 0;
};

}  // namespace Com::Orvan::Vode::Animal
