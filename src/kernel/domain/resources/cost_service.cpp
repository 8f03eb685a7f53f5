/*
 * Checks costs against what the player holds and takes them away. A removal validates first and
 * returns a failing code before anything is touched. Only then does Take lower the money or items,
 * signal the change and log the spend, cost by cost. The save is marked once after the last cost,
 * and the outbound message goes out at the very end, when the whole cost has been taken.
 */
#include "kernel/domain/resources/cost_service.h"

#include "foundation/signals.h"
#include "kernel/domain/analytics/event_log.h"
#include "kernel/domain/money/money_services.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player_item_inventory.h"

namespace Com::Orvan::Vode {

namespace {

// Does not look at what the player holds, so callers validate first. A number of zero or less is
// skipped, which keeps a negative cost from adding to the player.
void Take(const Resource& cost, SpendSource source, const SourceId& sourceId) {
  if (cost.resourceNumber <= 0) return;
  if (cost.IsItem()) {
    Player::Item().RemoveItem(cost.resourceId, cost.resourceNumber);
    VodeMessenger::Publish(Signals::DataItemUpdated, cost);
  } else if (cost.resourceType == ResourceType::MONEY) {
    Singleton::Of<Money::MoneyResourceService>().Remove(cost);
    VodeMessenger::Publish(Signals::DataMoneyUpdated, false);
  }
  Manager::FirebaseResourceTracker::LogResourceSpentEvent(cost, source, sourceId);
}

}  // namespace

// Holding exactly the cost is enough: 5 held against 5 passes, 4 against 5 gives
// NOT_ENOUGH_RESOURCES.
int CostService::ValidateCost(const Resource& cost, SpendSource) const {
  switch (cost.resourceType) {
    case ResourceType::AVATAR:
    case ResourceType::FRAME: return LogicCode::INVALID_INPUT_DATA;
    case ResourceType::MONEY:
    case ResourceType::ITEM:
      return PlayerResourceUtils::GetResourceNumber(cost) < cost.resourceNumber ? LogicCode::NOT_ENOUGH_RESOURCES
                                                                                : LogicCode::SUCCESS;
    default: return LogicCode::SUCCESS;
  }
}

int CostService::ValidateCost(const std::vector<Resource>& costs, SpendSource source) const {
  std::unordered_map<Resource, int64_t> totals;
  for (const Resource& cost : costs) {
    // A negative entry is never paid out, so it must not lower the total either.
    const int64_t total = totals[cost] += std::max<int64_t>(cost.resourceNumber, 0);
    // Checks the running total rather than the single entry. With 5 held, entries of 3 and 4 ask
    // for 3, which passes, then for 7, which fails. SUCCESS has to be zero for this test to let a
    // good cost through.
    if (const int code = ValidateCost(cost.WithNumber(total), source)) return code;
  }
  return LogicCode::SUCCESS;
}

int CostService::Remove(Resource cost, SpendSource source, const SourceId& sourceId) {
  if (const int code = ValidateCost(cost, source)) return code;
  Take(cost, source, sourceId);
  Singleton::Of<SnapshotService>().Save();
  VodeMessenger::PublishOutbound(CostSingleRemoveOutbound{.Cost = cost, .Source = source});
  return LogicCode::SUCCESS;
}

int CostService::Remove(std::vector<Resource> costs, SpendSource source, const SourceId& sourceId) {
  // The size is read before the list is moved away in the next statement.
  const SourceIds sourceIds = SourceIds::Repeat(sourceId, costs.size());
  return Remove(std::move(costs), source, sourceIds);
}

int CostService::Remove(std::vector<Resource> costs, SpendSource source, const SourceIds& sourceIds) {
  if (const int code = ValidateCost(costs, source)) return code;
  // Source ids are matched to costs by position, so both lists must keep the same order.
  for (int index = 0; const Resource& cost : costs) Take(cost, source, sourceIds.At(index++));
  Singleton::Of<SnapshotService>().Save();
  VodeMessenger::PublishOutbound(CostRemoveOutbound{.Costs = std::move(costs), .Source = source});
  return LogicCode::SUCCESS;
}

}  // namespace Com::Orvan::Vode
