// Sowing, hurrying and harvesting fields. A field's crop is the one job in its building record's queue.
#pragma once

#include "production/domain/fields/messages.h"

namespace Com::Orvan::Vode::Plant {

class PlantService {
 public:
  // Sowing is free.
  PlantStartOutbound StartPlant(const PlantStartInbound& request);
  // What does not fit the storage goes into baskets beside the first field.
  PlantClaimOutbound ClaimPlant(const PlantClaimInbound& request);
  PlantSpeedUpOutbound SpeedUpPlant(const PlantSpeedUpInbound& request);
};

}  // namespace Com::Orvan::Vode::Plant
