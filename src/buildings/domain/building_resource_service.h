// Claiming the stacks of a resource building, and hurrying the next one.
#pragma once

#include "buildings/domain/messages.h"

namespace Com::Orvan::Vode::Building {

class BuildingResourceService {
 public:
  BuildingResourceClaimOutbound ClaimResource(const BuildingResourceClaimInbound& request);
  BuildingResourceSpeedUpOutbound SpeedUpResource(const BuildingResourceSpeedUpInbound& request);
  // The view decides whether an advert is on offer.
  BuildingResourceWatchAdsOutbound WatchAds(const BuildingResourceWatchAdsInbound& request);
};

}  // namespace Com::Orvan::Vode::Building
