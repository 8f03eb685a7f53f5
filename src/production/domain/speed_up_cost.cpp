#include "production/domain/speed_up_cost.h"

#include "gamedata/tables/item_tables.h"
#include "kernel/base/time/time_manager.h"
#include "production/domain/boost_up/boost_up_utils.h"

namespace Com::Orvan::Vode::SpeedUpCost {

Resource GetOriginCost(DateTime startTime, int seconds) {
  return VodeLoader::GetCsv<Csv::SpeedUpCostData>().GetOriginCost(startTime, seconds, TimeManager::Time());
}

Resource GetBoostUpCost(DateTime startTime, int seconds, SpendSource source) {
  return BoostUpUtils::GetCost(GetOriginCost(startTime, seconds), source);
}

}  // namespace Com::Orvan::Vode::SpeedUpCost
