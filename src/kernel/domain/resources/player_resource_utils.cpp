/*
 * Counts what the player holds of a resource and works out from it what a list of costs still
 * lacks. Unsettled first drops the costs already settled, and Shortfalls compares the rest with
 * the holdings. The gem price and the can-buy check both start from those shortfalls, so they
 * judge the same missing numbers.
 */
#include "kernel/domain/resources/player_resource_utils.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/items/item_services.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Com::Orvan::Vode {

namespace {

std::vector<Resource> Unsettled(const std::vector<Resource>& costs, const std::vector<bool>& costSlots) {
  std::vector<Resource> open;
  for (size_t slot = 0; slot < costs.size(); ++slot) {
    // A slot past the end of the marks counts as unsettled, so the default empty list leaves all
    // costs open. Three costs with the marks {true} keep the second and third.
    if (slot >= costSlots.size() || !costSlots[slot]) open.push_back(costs[slot]);
  }
  return open;
}

// Each with the number that the player lacks.
std::vector<Resource> Shortfalls(const std::vector<Resource>& costs, const std::vector<bool>& costSlots) {
  std::vector<Resource> shortfalls;
  for (const Resource& cost : Unsettled(costs, costSlots)) {
    // A cost of 10 with 4 held lacks 6. With 10 or more held nothing is missing and the cost is
    // left out.
    const int64_t missing = cost.resourceNumber - PlayerResourceUtils::GetResourceNumber(cost);
    if (missing > 0) shortfalls.push_back(cost.WithNumber(missing));
  }
  return shortfalls;
}

bool HasGemPrice(const Resource& resource) {
  return VodeLoader::GetCsv<Csv::ItemBuyCostData>().data.contains(resource.resourceId);
}

}  // namespace

int64_t PlayerResourceUtils::GetResourceNumber(int type, int id) {
  switch (type) {
    case ResourceType::MONEY: return Player::Money().GetMoney(id);
    case ResourceType::ITEM: return Player::Item().GetItem(id);
    case ResourceType::BUILDING_IN_MAP:
      return std::ranges::count_if(Player::Building().BuildingInMap, [id](const auto& entry) {
        // Both ids are reduced to their origin, since comparing them as they stand would miss the
        // other levels.
        return BuildingUtils::GetBuildingOriginId(entry.second->Type) == BuildingUtils::GetBuildingOriginId(id);
      });
    case ResourceType::BUILDING_IN_STORAGE: return Player::Building().CountBuildingInStorage(id);
    // A kind without a case counts as none held, so a positive cost of it is wholly missing.
    default: return 0;
  }
}

int64_t ResourceUtils::GetGemPrice(const std::vector<Resource>& costs, const std::vector<bool>& costSlots) {
  std::vector<Resource> missing = Shortfalls(costs, costSlots);
  // What has no gem price is left out of the sum. The price therefore covers the whole shortfall
  // only where IsCanBuy is true.
  std::erase_if(missing, std::not_fn(HasGemPrice));
  return CountItem(Singleton::Of<Item::ItemBuyService>().CalculateCost(missing));
}

std::vector<Resource> ResourceUtils::CalculateRemainingCost(const std::vector<Resource>& costs,
                                                            const std::vector<bool>& costSlots) {
  std::vector<Resource> remaining = Unsettled(costs, costSlots);
  for (Resource& cost : remaining) {
    // A cost of 10 with 4 held becomes 4, and with 15 held stays 10. An entry with none held stays
    // in the list with the number 0.
    cost.resourceNumber = std::min(cost.resourceNumber, PlayerResourceUtils::GetResourceNumber(cost));
  }
  return remaining;
}

bool ResourceUtils::IsCanBuy(const std::vector<Resource>& costs, const std::vector<bool>& costSlots) {
  // With nothing missing the list is empty and the answer is true. A single missing resource
  // without a gem price makes it false.
  return std::ranges::all_of(Shortfalls(costs, costSlots), HasGemPrice);
}

}  // namespace Com::Orvan::Vode
