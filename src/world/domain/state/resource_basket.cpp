/*
 * Describes a basket's saved fields, and finds its drawn type by looking up the first reward in
 * the item table.
 */
#include "world/domain/state/resource_basket.h"

#include "foundation/json/fields.h"
#include "gamedata/tables/item_tables.h"

namespace Com::Orvan::Vode {

void ResourceBasket::Describe(Fields& field) {
  field(Position, "1");
  field(Rewards, "2");
}

int ResourceBasket::GetBasketType() const {
  if (Rewards.empty()) return NoBasketType;
  // An item missing from the table counts like an empty basket.
  const auto* item = VodeLoader::GetCsv<Csv::ItemData>().data.Find(Rewards.front().resourceId);
  return item ? item->basketType : NoBasketType;
}

}  // namespace Com::Orvan::Vode
