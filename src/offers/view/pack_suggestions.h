// Offers a pack to a player who has run short of something. Each returns whether it opened a modal.
#pragma once

#include "shop/domain/purchases/pack_lookups.h"

namespace Com::Orvan::Vode::Purchase {

namespace PurchaseSuggestUtils {

// When no pack holds gems or energy, their one-time offer stands in, whatever the interval.
bool TriggerPackContainItem(const Resource& item, bool disableBlurOnClose, bool disablePlayerInfo, bool isHasInterval);
// Without a pack, says that the storage is full.
bool TriggerPackContainStoragePoint();

}  // namespace PurchaseSuggestUtils

namespace PurchaseStarterPackUtils {

bool IsCanTriggerStarterPack(bool disableBlur, bool disablePlayerInfo);

}

}  // namespace Com::Orvan::Vode::Purchase
