/*
 * Turns the finished stacks of a resource building into rewards, and shortens the wait for the
 * next stack against a price or an advert. Each request first needs an idle building, then settles
 * rewards or payment, and only then changes the building and saves. A refusal therefore returns
 * before the building's own claim or speed-up step has run.
 */
#include "buildings/domain/building_resource_service.h"

#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "production/domain/speed_up_cost.h"
#include "world/domain/island_buildings.h"

namespace Com::Orvan::Vode::Building {

using PlayerBuildingExtension::GetBuilding;
using PlayerBuildingExtension::ValidateIdle;

BuildingResourceClaimOutbound BuildingResourceService::ClaimResource(const BuildingResourceClaimInbound& request) {
  BuildingResourceClaimOutbound result{.Position = request.Position};
  const auto building = GetBuilding(request.Position);
  if (const int code = ValidateIdle(building)) return result.WithCode(code);
  if (!building->IsCanClaimBuildingResource()) return result.WithCode(LogicCode::BUILDING_RESOURCE_CANNOT_CLAIM);

  const auto& perStack = building->BuildingResource.Data.rewards;
  std::vector<Resource> rewards;
  // The rewards of one stack are repeated for each stack and not summed up: 3 stacks of 2 rewards
  // give a list of 6 entries.
  for (int stack = 0; stack < building->BuildingResource.NumberStack; ++stack) {
    rewards.insert(rewards.end(), perStack.begin(), perStack.end());
  }
  // The rewards go in before the stacks are cleared. If they are refused, the stacks stay on the
  // building and can be claimed later.
  if (const int code = Singleton::Of<RewardService>().Add(rewards, EarnSource::BuildingResourceClaim, building->Type))
    return result.WithCode(code);

  building->ClaimBuildingResource();
  result.Rewards = std::move(rewards);
  // Asked after the claim, because the claim itself may use the building up. The conversion comes
  // before Type is read, so that the result carries the id the building has now, not the one that
  // earned the rewards.
  if (building->IsBrokenBuildingResource()) {
    building->ToBrokenBuildingResource();
    result.IsBroken = true;
    result.TypeAfterBroken = building->Type;
  }
  Singleton::Of<SnapshotService>().Save();
  return result;
}

BuildingResourceSpeedUpOutbound BuildingResourceService::SpeedUpResource(
    const BuildingResourceSpeedUpInbound& request) {
  BuildingResourceSpeedUpOutbound result{.Position = request.Position};
  const auto building = GetBuilding(request.Position);
  if (const int code = ValidateIdle(building)) return result.WithCode(code);
  // Checked ahead of the general test, so that a used-up building gets its own code.
  if (building->IsBrokenBuildingResource()) return result.WithCode(LogicCode::BUILDING_RESOURCE_BROKEN);
  if (!building->BuildingResource.IsCanSpeedUp()) return result.WithCode(LogicCode::PLANT_CANNOT_SPEED_UP);
  // The price is worked out from the building as it stands, so this has to come before the
  // speed-up changes it.
  const Resource price = SpeedUpCost::GetSpeedUpBuildingResourceCost(*building);
  if (const int code = Singleton::Of<CostService>().Remove(price, SpendSource::BuildingResourceSpeedUp, building->Type))
    return result.WithCode(code);

  building->SpeedUpBuildingResource();
  Singleton::Of<SnapshotService>().Save();
  return result;
}

BuildingResourceWatchAdsOutbound BuildingResourceService::WatchAds(const BuildingResourceWatchAdsInbound& request) {
  BuildingResourceWatchAdsOutbound result{.Position = request.Position};
  const auto building = GetBuilding(request.Position);
  if (const int code = ValidateIdle(building)) return result.WithCode(code);

  building->WatchAdsBuildingResource();
  Singleton::Of<SnapshotService>().Save();
  return result;
}

}  // namespace Com::Orvan::Vode::Building
