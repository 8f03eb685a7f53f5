/*
 * Carries out the requests on a workshop's queue. Requests about an existing job go through
 * FindJob, which checks building, queue and job state against a JobRule; StartCraft makes its own
 * checks because it has no job yet. A failure comes back as a code inside the result, and a job is
 * added, removed or hurried only after any cost or reward has gone through. The service holds no
 * state of its own: the queue lives in the building record, which is saved after each success.
 * TryCleanUpQueue chains the same methods and publishes their results itself.
 */
#include "production/domain/crafting/craft_service.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "production/domain/speed_up_cost.h"
#include "world/domain/island_buildings.h"

namespace Com::Orvan::Vode::Craft {

using Building::PlayerBuildingExtension::GetBuilding;
using Building::PlayerBuildingExtension::ValidateIdle;

namespace {

const Csv::CraftingItemData& Recipes() { return VodeLoader::GetCsv<Csv::CraftingItemData>(); }

// What a request asks of its building and its job.
struct JobRule {
  // When false, a busy building is accepted, but a missing one is still refused.
  bool NeedsIdleBuilding;
  CraftState State;
  // Given when the job is in the queue but not in State; a job that is not in the queue gives
  // CRAFTING_NOT_FOUND under each of the rules.
  int CodeForOtherState;
};

constexpr JobRule CancelRule{true, CraftState::WAITING, LogicCode::CRAFTING_QUEUE_INDEX_CANNOT_CANCEL};
constexpr JobRule ClaimRule{false, CraftState::COMPLETED, LogicCode::CRAFTING_QUEUE_INDEX_CANNOT_CLAIM};
constexpr JobRule SpeedUpRule{true, CraftState::CRAFTING, LogicCode::CRAFTING_QUEUE_INDEX_CANNOT_SPEED_UP};
constexpr JobRule AdvertRule{false, CraftState::CRAFTING, LogicCode::CRAFTING_QUEUE_INDEX_CANNOT_SPEED_UP};

// Finds the request's building, brings its queue up to date and checks the job. The result carries what was found.
template <class Result, class Request>
Result FindJob(const Request& request, const JobRule& rule) {
  Result result;
  result.Craft = request.Craft;
  const auto building = GetBuilding(request.Position);
  if (!building || rule.NeedsIdleBuilding) {
    // A missing building takes this path even when the rule accepts a busy one, because
    // ValidateIdle supplies the error code and the lines below dereference the building.
    if (const int code = ValidateIdle(building)) return result.WithCode(code);
  }
  result.BuildingInMap = building;
  // A field's job is a crop, which the recipe table would ripen at once.
  if (BuildingUtils::IsField(building->Type)) return result.WithCode(LogicCode::CRAFTING_NOT_FOUND);
  // The stored state lags behind the clock until a refresh. A 60 second job started 70 seconds ago
  // may still say CRAFTING; after this call it is COMPLETED, so a claim goes through and a
  // speed-up is refused.
  building->RefreshCraft(Recipes());
  // The request brings its own pointer to the job, so the job must be shown to belong to this
  // building's queue before its state is trusted.
  if (building->GetCraftIndex(request.Craft) < 0) return result.WithCode(LogicCode::CRAFTING_NOT_FOUND);
  return result.WithCode(request.Craft->State == rule.State ? LogicCode::SUCCESS : rule.CodeForOtherState);
}

// Publishes only a success: the caller reports a failure in its own way.
template <class Result>
int PublishIfSuccess(const Result& result) {
  if (result.IsSuccess()) VodeMessenger::PublishOutbound(result);
  return result.ResultCode;
}

}  // namespace

CraftStartOutbound CraftService::StartCraft(const CraftStartInbound& request) {
  CraftStartOutbound result;
  const auto building = GetBuilding(request.Position);
  if (const int code = ValidateIdle(building)) return result.WithCode(code);
  result.BuildingInMap = building;
  const auto* workshop = VodeLoader::GetCsv<Csv::CraftingBuildingData>().data.Find(building->Type);
  if (!workshop) return result.WithCode(LogicCode::BUILDING_NOT_FOUND);
  if (!workshop->IsCanCraft(request.CraftingId)) return result.WithCode(LogicCode::CRAFTING_ID_INVALID);
  const auto* recipe = Recipes().data.Find(request.CraftingId);
  if (!recipe) return result.WithCode(LogicCode::CRAFTING_ID_NOT_FOUND);
  building->SetCraftingSlotNumber();
  // Jobs count in any state, so a finished but unclaimed one still takes up a slot: with 3 slots,
  // a queue of 2 lets another in and a queue of 3 refuses it.
  if (std::ssize(building->Crafts) >= building->NumberSlot) {
    return result.WithCode(LogicCode::CRAFTING_QUEUE_LENGTH_LIMIT_REACHED);
  }
  // Payment is the last step that can refuse, so a request turned down above has cost nothing, and
  // one that cannot be paid adds no job.
  if (const int code = Singleton::Of<CostService>().Remove(recipe->costs, SpendSource::CraftStart, recipe->itemType))
    return result.WithCode(code);

  building->RefreshCraft(Recipes());
  result.Craft = building->StartCrafting(request.CraftingId, Recipes());
  Singleton::Of<SnapshotService>().Save<Building::PlayerBuildingInventory, Map::PlayerMap>();
  return result;
}

CraftCancelOutbound CraftService::CancelCraft(const CraftCancelInbound& request) {
  auto result = FindJob<CraftCancelOutbound>(request, CancelRule);
  if (!result.IsSuccess()) return result;
  const auto* recipe = Recipes().data.Find(result.Craft->CraftingId);
  if (!recipe) return result.WithCode(LogicCode::CRAFTING_ID_NOT_FOUND);
  // The refund comes before the removal: if it is refused, the job stays in the queue with its
  // costs still spent.
  if (const int code = Singleton::Of<RewardService>().Add(recipe->costs, EarnSource::CraftCancel, recipe->itemType))
    return result.WithCode(code);

  result.BuildingInMap->CancelCraft(result.Craft, Recipes());
  Singleton::Of<SnapshotService>().Save<Building::PlayerBuildingInventory, Map::PlayerMap>();
  return result;
}

CraftClaimOutbound CraftService::ClaimCraft(const CraftClaimInbound& request) {
  auto result = FindJob<CraftClaimOutbound>(request, ClaimRule);
  if (!result.IsSuccess()) return result;
  const auto* recipe = Recipes().data.Find(result.Craft->CraftingId);
  if (!recipe) return result.WithCode(LogicCode::CRAFTING_ID_NOT_FOUND);
  // One unit of the crafted item stands first, followed by the recipe's extra rewards, so a recipe
  // with two of those pays out three entries.
  std::vector products{Resource::Item(recipe->itemType, 1)};
  products.insert(products.end(), recipe->rewards.begin(), recipe->rewards.end());
  if (const int code = Singleton::Of<RewardService>().Add(products, EarnSource::CraftClaim, recipe->itemType))
    return result.WithCode(code);

  // Reached only once the products have been handed over; a refused payout leaves the finished job
  // in place for a later claim.
  result.BuildingInMap->ClaimCraft(result.Craft, Recipes());
  Singleton::Of<SnapshotService>().Save<Building::PlayerBuildingInventory, Map::PlayerMap>();
  return result;
}

CraftSpeedUpOutbound CraftService::SpeedUpCraft(const CraftSpeedUpInbound& request) {
  auto result = FindJob<CraftSpeedUpOutbound>(request, SpeedUpRule);
  if (!result.IsSuccess()) return result;
  const auto* recipe = Recipes().data.Find(result.Craft->CraftingId);
  if (!recipe) return result.WithCode(LogicCode::CRAFTING_ID_NOT_FOUND);
  // FindJob has just refreshed the queue, so a job whose time had already run out was refused
  // above and is not charged for.
  const Resource price = SpeedUpCost::GetSpeedUpCraftCost(*result.BuildingInMap, result.Craft, Recipes());
  if (const int code = Singleton::Of<CostService>().Remove(price, SpendSource::CraftSpeedUp, recipe->itemType))
    return result.WithCode(code);

  result.BuildingInMap->SpeedUpCraft(result.Craft, Recipes());
  Singleton::Of<SnapshotService>().Save<Building::PlayerBuildingInventory, Map::PlayerMap>();
  return result;
}

CraftTutorialSpeedUpOutbound CraftService::SpeedUpCraftForTutorial(const CraftTutorialSpeedUpInbound& request) {
  auto result = FindJob<CraftTutorialSpeedUpOutbound>(request, SpeedUpRule);
  if (!result.IsSuccess()) return result;

  // No recipe or price is looked up because nothing is charged; the rule and the effect on the
  // queue are the same as in SpeedUpCraft.
  result.BuildingInMap->SpeedUpCraft(result.Craft, Recipes());
  Singleton::Of<SnapshotService>().Save<Building::PlayerBuildingInventory, Map::PlayerMap>();
  return result;
}

CraftingWatchAdsOutbound CraftService::WatchAds(const CraftingWatchAdsInbound& request) {
  auto result = FindJob<CraftingWatchAdsOutbound>(request, AdvertRule);
  // Taken out before the test below, so the result carries no job whether the request succeeds or
  // fails, while the local pointer keeps it for the speed-up.
  const auto job = std::exchange(result.Craft, nullptr);
  if (!result.IsSuccess()) return result;

  result.BuildingInMap->WatchAdsSpeedUpCraft(job, Recipes());
  Singleton::Of<SnapshotService>().Save<Building::PlayerBuildingInventory, Map::PlayerMap>();
  return result;
}

int CraftService::TryCleanUpQueue(Shared<Building::PlayerBuildingInMap> building) {
  const Cell position = building->GetPosition();
  // Stands unless the claim of a finished job fails and puts its own code here.
  int code = LogicCode::CRAFTING_QUEUE_LENGTH_LIMIT_REACHED;
  if (const auto finished = building->GetCraftByState(CraftState::COMPLETED)) {
    code = PublishIfSuccess(ClaimCraft({.Craft = finished, .Position = position}));
    if (code == LogicCode::SUCCESS) return code;
  }
  // Tried when no job was finished or its claim failed. If no job is free, or the speed-up fails,
  // the earlier code is returned and the speed-up's own code is dropped.
  const auto free = SpeedUpCost::GetCraftFreeClaim(*building, Recipes());
  if (!free || PublishIfSuccess(SpeedUpCraft({.Craft = free, .Position = position})) != LogicCode::SUCCESS) return code;
  // The job has to be hurried first, since ClaimCraft accepts only a COMPLETED one. From here the
  // claim's code is the answer, even if it is a failure.
  return PublishIfSuccess(ClaimCraft({.Craft = free, .Position = position}));
}

}  // namespace Com::Orvan::Vode::Craft
