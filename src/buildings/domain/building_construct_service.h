// Placing a new building on the home island. Placing is free; the costs come with the upgrades.
#pragma once

#include "buildings/domain/messages.h"

namespace Com::Orvan::Vode::Building {

class BuildingConstructService {
 public:
  BuildingConstructOutbound Construct(const BuildingConstructInbound& request);
  int Validate(const BuildingConstructInbound& request) const;
};

}  // namespace Com::Orvan::Vode::Building
