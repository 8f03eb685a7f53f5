/*
 * Trades one resource for another in two steps: CostService takes the payment, then RewardService
 * grants the goods. Requests are checked before the payment, and a nonzero code from the cost step
 * ends the trade with nothing granted.
 */
#include "kernel/domain/items/item_services.h"

#include "gamedata/tables/item_tables.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"

namespace Com::Orvan::Vode::Item {

ItemBuyOutbound ItemBuyService::Buy(const ItemBuyInbound& request) {
  // All entries are checked before anything is paid, so one bad entry refuses the whole purchase.
  // It also guarantees the table row that CalculateCost() reads with at(), which would throw for
  // an unpriced item.
  for (const Resource& wanted : request.BuyResources) {
    if (!wanted.IsItem()) return Refuse<ItemBuyOutbound>(LogicCode::INVALID_INPUT_DATA);
    if (!VodeLoader::GetCsv<Csv::ItemBuyCostData>().data.contains(wanted.resourceId)) {
      return Refuse<ItemBuyOutbound>(LogicCode::ITEM_NOT_FOUND);
    }
  }
  const std::vector<Resource> costs = CalculateCost(request.BuyResources);
  SourceIds sourceIds;
  // The ids are keyed by position from 0, and the same set goes with both the cost and the reward.
  for (int index = 0; const Resource& cost : costs) sourceIds[index++] = cost.resourceId;
  if (const int code = Singleton::Of<CostService>().Remove(costs, SpendSource::ItemBuy, sourceIds)) {
    return Refuse<ItemBuyOutbound>(code);
  }
  Singleton::Of<RewardService>().AddWithoutValidate(request.BuyResources, EarnSource::ItemBuy, sourceIds);
  return {.Rewards = request.BuyResources};
}

std::vector<Resource> ItemBuyService::CalculateCost(const std::vector<Resource>& buyResources) const {
  std::vector<Resource> costs;
  for (const Resource& wanted : buyResources) {
    const Resource& unit = VodeLoader::GetCsv<Csv::ItemBuyCostData>().data.at(wanted.resourceId).GetOriginCost();
    // The discount gets the price of the whole entry, not of one unit: at 3 a unit, 4 units make
    // 12, and 12 is what it is given. Any rounding it does therefore happens once for each entry.
    const Resource price = unit.WithNumber(unit.resourceNumber * wanted.resourceNumber);
    costs.push_back(_discount ? _discount(price) : price);
  }
  return costs;
}

ItemExchangeOutbound ItemExchangeService::Exchange(const ItemExchangeInbound& request) {
  ItemExchangeOutbound result{.ItemType = request.ItemType, .ItemNumber = request.ItemNumber};
  const auto* row = VodeLoader::GetCsv<Csv::ItemExchangePriceData>().data.Find(request.ItemType);
  if (!row) return result.WithCode(LogicCode::ITEM_NOT_FOUND);
  // A count of zero or less would make the cost and the reward zero or negative, so it is refused
  // before either is built.
  if (request.ItemNumber < 1) return result.WithCode(LogicCode::INVALID_INPUT_DATA);
  const Resource cost = Resource::Item(request.ItemType, request.ItemNumber);
  if (const int code = Singleton::Of<CostService>().Remove(cost, SpendSource::ItemExchange, request.ItemType)) {
    return result.WithCode(code);
  }
  // The row's reward is for one item: at 5 a piece, 3 items bring 15.
  const Resource reward = Resource::Money(row->reward.resourceId, request.ItemNumber * row->reward.resourceNumber);
  Singleton::Of<RewardService>().AddWithoutValidate(reward, EarnSource::ItemExchange, request.ItemType);
  // Set only here, so a refused exchange carries no reward.
  result.Reward = reward;
  return result;
}

}  // namespace Com::Orvan::Vode::Item
