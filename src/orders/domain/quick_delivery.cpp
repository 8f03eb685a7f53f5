/*
 * Splits a list of wanted items into what the stock covers and what must be bought. Both public
 * functions price the bought part through PriceOfShortfall and the same discount.
 */
#include "orders/domain/quick_delivery.h"

#include "gamedata/tables/item_tables.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "production/domain/boost_up/boost_up_utils.h"

namespace Com::Orvan::Vode::QuickDelivery {

namespace {

// Capped at the number asked for, so holding 8 where 5 are wanted gives 5 and the shortfall never
// goes below zero.
int64_t HeldOf(const Resource& item) {
  return std::min(PlayerResourceUtils::GetResourceNumber(item), item.resourceNumber);
}

// Before the day's discount. Nothing when none is missing, or the item has no price.
std::optional<Resource> PriceOfShortfall(const Resource& item) {
  // With 5 wanted, 2 held and a unit price of 3, the shortfall of 3 costs 9.
  const auto* row = VodeLoader::GetCsv<Csv::ItemBuyCostData>().data.Find(item.resourceId);
  const int64_t missing = item.resourceNumber - HeldOf(item);
  if (!row || missing == 0) return std::nullopt;
  return row->reward.WithNumber(row->reward.resourceNumber * missing);
}

}  // namespace

std::vector<Resource> GetCosts(const std::vector<Resource>& items) {
  std::vector<Resource> costs;
  for (const Resource& item : items) {
    // Added even when nothing is held, as an entry with the number 0.
    costs.push_back(item.WithNumber(HeldOf(item)));
    if (const auto price = PriceOfShortfall(item)) costs.push_back(BoostUpUtils::GetCost(*price, SpendSource::ItemBuy));
  }
  return costs;
}

Price GetPrice(const std::vector<Resource>& items) {
  Price sum;
  for (const Resource& item : items) {
    if (const auto price = PriceOfShortfall(item)) {
      sum.Full += price->resourceNumber;
      sum.Discounted += BoostUpUtils::GetCost(*price, SpendSource::ItemBuy).resourceNumber;
    }
  }
  return sum;
}

}  // namespace Com::Orvan::Vode::QuickDelivery
