// How much of a resource the player holds, and what is missing of a list of costs.
#pragma once

#include <vector>

#include "gamedata/resource.h"

namespace Com::Orvan::Vode {

namespace PlayerResourceUtils {

// A building on the map counts at every level of its origin.
int64_t GetResourceNumber(int type, int id);
inline int64_t GetResourceNumber(const Resource& resource) {
  return GetResourceNumber(resource.resourceType, resource.resourceId);
}

}  // namespace PlayerResourceUtils

// `costSlots` runs parallel to `costs` and marks those that are already settled.
namespace ResourceUtils {

// The gems that would buy what is missing, after the day's discount.
int64_t GetGemPrice(const std::vector<Resource>& costs, const std::vector<bool>& costSlots = {});
// The unsettled costs, each lowered to what the player holds.
std::vector<Resource> CalculateRemainingCost(const std::vector<Resource>& costs,
                                             const std::vector<bool>& costSlots = {});
// Whatever is missing can be bought with gems.
bool IsCanBuy(const std::vector<Resource>& costs, const std::vector<bool>& costSlots = {});

}  // namespace ResourceUtils

}  // namespace Com::Orvan::Vode
