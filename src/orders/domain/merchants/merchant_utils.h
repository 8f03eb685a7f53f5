// What a merchant's orders are worth.
#pragma once

#include "orders/domain/state/player_merchant.h"

namespace Com::Orvan::Vode::Merchant::MerchantUtils {

float GetEnergyValue(const PlayerMerchantOrder& order);
// Despite its name, the order that is worth the most energy.
Shared<PlayerMerchantOrder> GetLowestOrderByEnergyValue(int merchantType);

}  // namespace Com::Orvan::Vode::Merchant::MerchantUtils
