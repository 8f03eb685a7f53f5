// The record of one blast. A preview has only the area: the energy, the position and the obstacles.
#pragma once

#include <vector>

#include "gamedata/resource.h"
#include "world/domain/item_split_service.h"
#include "world/domain/state/map_object.h"
#include "world/domain/state/resource_basket.h"

namespace Com::Orvan::Vode::Item {

struct DynamiteExplodeResult {
  // A basket that is topped up twice keeps only the later entry here; the basket itself holds both.
  void AddBasket(const std::vector<Shared<ResourceBasket>>& newBaskets, const std::vector<BasketTopUp>& oldBaskets);

  int DynamiteType = 0;
  int DynamiteEnergy = 0;
  // The prices of the obstacles taken.
  int UsedEnergy = 0;
  Cell Position;
  std::vector<Shared<ResourceBasket>> NewBaskets;
  std::vector<BasketTopUp> OldBaskets;
  // All that went straight to the player, merged by kind, beginning with the refund.
  std::vector<Resource> Rewards;
  // In blast order, from the centre outwards.
  OrderedMap<Cell, Map::MapObject> Obstacles;
  OrderedMap<Cell, std::vector<Resource>> ObstacleRewards;
  // The refund of the energy that found nothing to clear.
  Resource RemainEnergy;
};

}  // namespace Com::Orvan::Vode::Item
