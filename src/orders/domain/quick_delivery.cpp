#include "orders/domain/quick_delivery.h"

#include "gamedata/tables/item_tables.h"
#include "player/domain/resources/player_resource_utils.h"
#include "production/domain/boost_up/boost_up_utils.h"

namespace Com::Orvan::Vode::QuickDelivery {

std::vector<Resource> GetCosts(const std::vector<Resource>& items) {
  std::vector<Resource> costs;
  for (const Resource& item : items) {
    const int64_t held = std::min(PlayerResourceUtils::GetResourceNumber(item), item.resourceNumber);
    costs.push_back(item.WithNumber(held));
    const auto* row = VodeLoader::GetCsv<Csv::ItemBuyCostData>().data.Find(item.resourceId);
    if (!row || held == item.resourceNumber) continue;
    const Resource price = row->reward.WithNumber(row->reward.resourceNumber * (item.resourceNumber - held));
    costs.push_back(BoostUpUtils::GetCost(price, SpendSource::ItemBuy));
  }
  return costs;
}

}  // namespace Com::Orvan::Vode::QuickDelivery
