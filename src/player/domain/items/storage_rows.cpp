/*
 * Builds the storage list by filtering the item table for one category, joining each item with its
 * exchange price, and sorting the result. Level and count are not stored in a row but read from
 * the player's state at each call, so a row kept for later still reports current values.
 */
#include "player/domain/items/storage_rows.h"

#include <algorithm>
#include <tuple>

#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/items/item_limits.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode {
namespace {

// Tuples compare from left to right. An owned item of type 7 gives (0, false, 7), an unlocked one
// of type 3 that the player lacks gives (0, true, 3), and one locked until level 12 gives (1,
// false, 12), so they stand in that order.
auto SortKey(const MoneyExchangeItemViewData& row) {
  return row.IsEnoughLevel() ? std::tuple(0, row.Number() == 0, row.itemType) : std::tuple(1, false, row.requirement);
}

}  // namespace

bool MoneyExchangeItemViewData::IsEnoughLevel() const { return PlayerRequirementUtils::IsLevelEnough(requirement); }

int64_t MoneyExchangeItemViewData::Number() const { return Player::Item().GetItem(itemType); }

std::vector<MoneyExchangeItemViewData> GetStorageRows(int category) {
  const auto event = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
  const auto* eventItems = event ? VodeLoader::GetCsv<Csv::ItemEventData>().data.Find(event->Type) : nullptr;

  std::vector<MoneyExchangeItemViewData> rows;
  for (const auto& [type, item] : VodeLoader::GetCsv<Csv::ItemData>().data) {
    if (ItemUtils::IsFood(type) || item.GetCategory() != category) continue;
    // Without an open event, or without a table row for it, the event category stays empty.
    if (category == ItemType::EVENT && !(eventItems && eventItems->IsContainItem(type))) continue;
    const auto* price = VodeLoader::GetCsv<Csv::ItemExchangePriceData>().data.Find(type);
    rows.push_back(
        {type, item.levelRequirement.levelNumber, price != nullptr, price ? price->reward.resourceNumber : 0});
  }
  std::ranges::stable_sort(rows, {}, SortKey);
  return rows;
}

}  // namespace Com::Orvan::Vode
