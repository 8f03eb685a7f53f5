/*
 * Decides what is food by the table, not by id range.
 */
#include "gamedata/item_ids.h"

#include "gamedata/tables/production_tables.h"

namespace Com::Orvan::Vode {

bool ItemUtils::IsFood(int type) { return VodeLoader::GetCsv<Csv::FoodData>().data.contains(type); }

}  // namespace Com::Orvan::Vode
