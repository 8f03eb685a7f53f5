/*
 * Computes both gem prices once, at construction, from the same start time and length. Only the
 * discounted price depends on the spend source, and neither follows the clock afterwards.
 */
#include "production/view/speed_up_price.h"

#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "production/domain/speed_up_cost.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"

namespace Game::Scripts {

SpeedUpPrice::SpeedUpPrice(DateTime startTime, int seconds, SpendSource source)
    : Price(SpeedUpCost::GetBoostUpCost(startTime, seconds, source).resourceNumber),
      OriginPrice(SpeedUpCost::GetOriginCost(startTime, seconds).resourceNumber) {}

}  // namespace Game::Scripts
