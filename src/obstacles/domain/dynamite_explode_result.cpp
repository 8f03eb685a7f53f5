/*
 * Gathers the baskets of successive obstacles into one blast record.
 */
#include "obstacles/domain/dynamite_explode_result.h"

#include "world/domain/item_split_service.h"

namespace Com::Orvan::Vode::Item {

void DynamiteExplodeResult::AddBasket(const std::vector<Shared<ResourceBasket>>& newBaskets,
                                      const std::vector<BasketTopUp>& oldBaskets) {
  NewBaskets.insert(NewBaskets.end(), newBaskets.begin(), newBaskets.end());
  for (const BasketTopUp& topUp : oldBaskets) {
    // A basket not seen before gets a blank entry, which the assignment then fills; a known one is
    // overwritten in place, so each basket has a single entry.
    const auto earlier = std::ranges::find(OldBaskets, topUp.Basket, &BasketTopUp::Basket);
    (earlier == OldBaskets.end() ? OldBaskets.emplace_back() : *earlier) = topUp;
  }
}

}  // namespace Com::Orvan::Vode::Item
