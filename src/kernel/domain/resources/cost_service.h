// The one way to take resources from the player. Each operation returns a LogicCode, and a refusal changes nothing.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "gamedata/sources.h"

namespace Com::Orvan::Vode {

class CostService {
 public:
  int ValidateCost(const Resource& cost, SpendSource source) const;
  // Entries that name the same resource count together.
  int ValidateCost(const std::vector<Resource>& costs, SpendSource source) const;

  // Each marks the player for saving, then publishes CostSingleRemoveOutbound or CostRemoveOutbound.
  int Remove(Resource cost, SpendSource source, const SourceId& sourceId = {});
  int Remove(std::vector<Resource> costs, SpendSource source, const SourceId& sourceId = {});
  int Remove(std::vector<Resource> costs, SpendSource source, const SourceIds& sourceIds);
};

}  // namespace Com::Orvan::Vode
