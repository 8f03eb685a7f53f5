/*
 * Carries a building from its current id to the next one. Costs may be paid slot by slot in
 * advance, and starting the upgrade settles the rest. A timed upgrade then leaves the building
 * under construction until it is completed or hurried for a price, while one without a duration
 * finishes at once. Every request runs Validate before it builds a Site, and tests separately
 * whether the building is idle, since some steps need an idle building and others a busy one.
 */
#include "buildings/domain/building_upgrade_service.h"

#include "buildings/domain/building_requirements.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "production/domain/speed_up_cost.h"
#include "services/domain/analytics/trackers.h"
#include "world/domain/current_island.h"
#include "world/domain/fog_service.h"
#include "world/domain/graph_extension.h"
#include "world/domain/island_buildings.h"

namespace Com::Orvan::Vode::Building {

using Manager::FirebaseBuildingTracker;

namespace {

// A building that has passed Validate, and the row of the id that it is growing into.
struct Site {
  // Building is declared before Next and so is initialised first, which the second initialiser
  // depends on. The call to value() throws when there is no next row, so a Site may only be made
  // after Validate has succeeded.
  explicit Site(Cell position)
      : Building(PlayerBuildingExtension::GetBuilding(position)),
        Next(BuildingDataUtils::GetNextConstruction(*Building, InboundExtension::GetMapId()).value()) {}

  Shared<PlayerBuildingInMap> Building;
  // A copy of the target row, held from the start. It still names the id being reached after
  // Finish has changed the building's Type, when asking for the next construction again would look
  // one step further.
  Construction Next;
};

// The unpaid costs as far as the player has them, and gems for the items that are missing.
int PayRemainingCosts(const Site& site) {
  auto costs = ResourceUtils::CalculateRemainingCost(site.Next.costs, site.Building->CostSlots);
  if (const int64_t gems = ResourceUtils::GetGemPrice(site.Next.costs, site.Building->CostSlots); gems > 0) {
    // Items and gems end up in one list and are charged by a single Remove, so the caller has just
    // one code to check.
    costs.push_back(BoostUpUtils::GetCost(Resource::Money(MoneyType::GEM, gems), SpendSource::BuildingConstruct));
  }
  return Singleton::Of<CostService>().Remove(costs, SpendSource::BuildingConstruct, site.Next.type);
}

// For upgrades whose payment step is already behind them, where a refusal would come too late. It
// reports no code; Complete, which charges nothing, uses the validating Add instead.
void GrantRewards(const Site& site) {
  Singleton::Of<RewardService>().AddWithoutValidate(site.Next.rewards, EarnSource::BuildingComplete, site.Next.type);
}

// The shared end of instant, hurried and completed upgrades. It grants no rewards, so callers must
// do that first, and it saves, so SpeedUp and Complete have no save of their own.
void Finish(const Site& site) {
  const Cell position = site.Building->GetPosition();
  site.Building->OnConstructCompleted(site.Next.type);
  Map::GraphExtension::ExportAddedBuilding(site.Next.type, position);
  Singleton::Of<Map::FogService>().OpenFog(position, true);
  Singleton::Of<SnapshotService>().Save();
}

}  // namespace

BuildingAddResourceOutbound BuildingUpgradeService::AddResource(const BuildingAddResourceInbound& request) {
  BuildingAddResourceOutbound result{.Position = request.Position};
  if (const int code = Validate(InboundExtension::GetMapId(), request.Position)) return result.WithCode(code);
  const Site site(request.Position);
  const int slot = request.CostSlot;
  // With 3 costs the valid slots are 0 to 2. The range must be checked before the slot is used as
  // an index below.
  if (slot < 0 || slot >= std::ssize(site.Next.costs)) return result.WithCode(LogicCode::BUILDING_COST_SLOT_INVALID);
  if (!site.Building->IsIdle()) return result.WithCode(LogicCode::BUILDING_STATE_INVALID);
  // A slot is paid once and in full. Repeating the request is refused here, before anything is
  // charged a second time.
  if (site.Building->IsCostSlotPaid(slot)) return result.WithCode(LogicCode::BUILDING_COST_SLOT_INVALID);
  if (const int code =
          Singleton::Of<CostService>().Remove(site.Next.costs[slot], SpendSource::BuildingConstruct, site.Next.type)) {
    return result.WithCode(code);
  }

  // Marked only after the payment went through. Upgrade later passes these marks on, so that the
  // slot is left out of the remaining costs.
  site.Building->SetCostSlotPaid(slot);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

BuildingUpgradeOutbound BuildingUpgradeService::Upgrade(const BuildingUpgradeInbound& request) {
  const int mapId = InboundExtension::GetMapId();
  BuildingUpgradeOutbound result{.Position = request.Position};
  if (const int code = Validate(mapId, request.Position)) return result.WithCode(code);
  const Site site(request.Position);
  if (!site.Building->IsIdle()) return result.WithCode(LogicCode::BUILDING_STATE_INVALID);
  if (!ResourceUtils::IsCanBuy(site.Next.costs, site.Building->CostSlots))
    return result.WithCode(LogicCode::ITEM_NOT_FOUND);
  if (!request.IsAutoUpgrade) {
    if (const int code = PayRemainingCosts(site)) return result.WithCode(code);
  }

  // A duration of 60 only starts the work: the id stays, and the rewards wait for Complete or
  // SpeedUp. A duration of 0 does everything within this request.
  if (site.Next.timeInSeconds > 0) {
    site.Building->State = BuildingState::CONSTRUCTING;
    site.Building->StartTime = TimeManager::Time();
  } else {
    GrantRewards(site);
    Finish(site);
    Map::GraphExtension::ExportObstaclesNear(request.Position);
    result.IsDone = true;
    result.Rewards = site.Next.rewards;
  }
  // Read after both branches, so it is the new id when the upgrade finished at once and the old
  // one while it is still running.
  result.Type = site.Building->Type;
  FirebaseBuildingTracker::LogBuilding(site.Next.type, mapId, FirebaseBuildingTracker::Upgrade);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

BuildingSpeedUpOutbound BuildingUpgradeService::SpeedUp(const BuildingSpeedUpInbound& request) {
  BuildingSpeedUpOutbound result{.Position = request.Position};
  if (const int code = Validate(InboundExtension::GetMapId(), request.Position)) return result.WithCode(code);
  const Site site(request.Position);
  if (site.Building->IsIdle()) return result.WithCode(LogicCode::BUILDING_STATE_INVALID);
  // Priced from the start time and the full duration, so StartTime must be the one that Upgrade
  // set when the work began.
  const Resource price =
      SpeedUpCost::GetBoostUpCost(site.Building->StartTime, site.Next.timeInSeconds, SpendSource::BuildingSpeedUp);
  if (const int code = Singleton::Of<CostService>().Remove(price, SpendSource::BuildingSpeedUp, site.Next.type))
    return result.WithCode(code);

  GrantRewards(site);
  Finish(site);
  return {.Type = site.Next.type, .Position = request.Position, .Rewards = site.Next.rewards};
}

BuildingCompleteOutbound BuildingUpgradeService::Complete(const BuildingCompleteInbound& request) {
  BuildingCompleteOutbound result{.Position = request.Position};
  if (const int code = Validate(InboundExtension::GetMapId(), request.Position)) return result.WithCode(code);
  const Site site(request.Position);
  if (site.Building->IsIdle()) return result.WithCode(LogicCode::BUILDING_STATE_INVALID);
  // Rewards are added before the building changes. If they are refused, it stays under
  // construction and the request can be repeated.
  if (const int code =
          Singleton::Of<RewardService>().Add(site.Next.rewards, EarnSource::BuildingComplete, site.Next.type)) {
    return result.WithCode(code);
  }

  Finish(site);
  return {.Type = site.Next.type, .Position = request.Position, .Rewards = site.Next.rewards};
}

// Does not look at whether the building is idle, because Complete and SpeedUp need one that is
// not. Success also promises that the next construction row exists, which Site relies on.
int BuildingUpgradeService::Validate(int mapId, Cell position) const {
  const auto building = PlayerBuildingExtension::GetBuilding(mapId, position);
  if (!building) return LogicCode::BUILDING_NOT_FOUND;
  const auto current = BuildingDataUtils::GetConstruction(building->Type, mapId, position);
  if (!current) return LogicCode::BUILDING_TYPE_INVALID;
  if (current->typeAfterUpgrade < 1) return LogicCode::BUILDING_ALREADY_MAX;

  const auto next = BuildingDataUtils::GetNextConstruction(*building, mapId);
  // The requirement lookups below report an id without a row as unmet. Testing for the rows first
  // keeps a gap in the tables from being reported as too low a level.
  if (!next || !VodeLoader::GetCsv<Csv::BuildingData>().data.Find(next->type)) return LogicCode::BUILDING_TYPE_INVALID;
  if (!BuildingDataUtils::GetLevelRequirement(next->type, mapId, position).IsMet)
    return LogicCode::PLAYER_LEVEL_NOT_ENOUGH;
  if (!BuildingDataUtils::GetQuestRequirement(next->type, mapId, position).IsMet) {
    return LogicCode::QUEST_REQUIREMENT_NOT_FULFILL;
  }
  return LogicCode::SUCCESS;
}

}  // namespace Com::Orvan::Vode::Building
