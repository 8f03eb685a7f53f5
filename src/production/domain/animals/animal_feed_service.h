// Feeding an animal for its produce, and shortening the wait until it is hungry again.
#pragma once

#include "production/domain/animals/messages.h"

namespace Com::Orvan::Vode::Animal {

class AnimalFeedService {
 public:
  AnimalFeedOutbound FeedAnimal(const AnimalFeedInbound& request);
  AnimalSpeedUpOutbound SpeedUpAnimal(const AnimalSpeedUpInbound& request);
  // The view decides whether an advert is on offer.
  AnimalWatchAdsOutbound WatchAds(const AnimalWatchAdsInbound& request);
};

}  // namespace Com::Orvan::Vode::Animal
