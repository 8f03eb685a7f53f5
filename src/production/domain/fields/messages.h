// The requests for fields and their results. A request applies to all of its fields or to none.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "world/domain/item_split_service.h"
#include "world/domain/state/resource_basket.h"

namespace Com::Orvan::Vode::Plant {

struct PlantStartInbound : IVodeInbound {
  int itemType = 0;
  std::vector<Cell> Positions;
};
struct PlantStartOutbound : Outbound<PlantStartOutbound> {
  int ItemType = 0;
  std::vector<Cell> Positions;
};

struct PlantClaimInbound : IVodeInbound {
  std::vector<Cell> Positions;
};
struct PlantClaimOutbound : Outbound<PlantClaimOutbound> {
  std::vector<Cell> Positions;
  std::vector<Shared<ResourceBasket>> NewBaskets;
  std::vector<BasketTopUp> OldBaskets;
  // One entry a field.
  std::vector<Resource> AllRewards;
  // The part of the harvest that fitted the storage.
  std::vector<Resource> ClaimedRewards;
};

struct PlantSpeedUpInbound : IVodeInbound {
  Cell Position;
};
struct PlantSpeedUpOutbound : Outbound<PlantSpeedUpOutbound> {
  Cell Position;
};

}  // namespace Com::Orvan::Vode::Plant
