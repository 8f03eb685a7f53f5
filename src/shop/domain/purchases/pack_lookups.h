// Finds the packs to announce, and those that hold something the player is short of, whatever the amount. A selection
// pack goes by its key, which is also the id of one of its products. offers/view/pack_suggestions.h opens the modals.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::Purchase {

using ProductIds = std::vector<std::string>;

namespace PurchaseStarterPackUtils {

ProductIds GetStarterPacks();
// Also those that the player has declined, however recently.
ProductIds GetStarterPackContainResource(const Resource& resource);
// Those that were never offered.
ProductIds GetNewSelectionPacks();
ProductIds GetSelectionPacksContainResource(const Resource& resource);

}  // namespace PurchaseStarterPackUtils

namespace PurchaseLimitedPackUtils {

// Counts the offers that are open now as announced. Nothing is announced before this.
void InitializeOpenedLimitedPacks();
// Each opening is returned once.
ProductIds GetNewLimitedPacks();
void RemoveClosePacksInCache();
ProductIds GetLimitedPacksContainResource(const Resource& resource);

}  // namespace PurchaseLimitedPackUtils

namespace PurchaseEventUtils {

ProductIds GetEventPackContainResource(const Resource& resource);

}

namespace PurchaseSuggestUtils {

// Seconds from one suggestion to the next that asks for an interval.
inline constexpr int INTERVAL = 300;

// The packs of one kind, drawn evenly from the kinds that have any.
ProductIds GetRandomPackContainItem(const Resource& resource, bool isHasInterval);

}  // namespace PurchaseSuggestUtils

}  // namespace Com::Orvan::Vode::Purchase

namespace Game::Scripts {

using Vode::Purchase::ProductIds;
namespace PurchaseLimitedPackUtils = Vode::Purchase::PurchaseLimitedPackUtils;
namespace PurchaseStarterPackUtils = Vode::Purchase::PurchaseStarterPackUtils;
namespace PurchaseSuggestUtils = Vode::Purchase::PurchaseSuggestUtils;

}  // namespace Game::Scripts
