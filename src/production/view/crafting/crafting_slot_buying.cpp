/*
 * Fills the sale tile with a boosted price and publishes the purchase request once the player
 * confirms the gems.
 */
#include "production/view/crafting/crafting_slot_buying.h"

#include "kernel/base/time/time_manager.h"
#include "production/domain/ads_speed_up_config.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "production/domain/crafting/messages.h"
#include "production/view/beginner_hand.h"
#include "production/view/crafting/crafting_signals.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::Craft {

using namespace Vode::Craft;

void CraftingSlotBuying::Bind(Binder& bind) {
  bind(_buttonBuy);
  bind(_price, "price");
  bind(_boostUpIcon, "boost_up");
}

void CraftingSlotBuying::InitData(const Vode::Building::CraftingSlotBuyInbound& request, const Resource& cost) {
  const Resource boosted = BoostUpUtils::GetCost(cost, SpendSource::CraftingSlotBuy);
  _boostUpIcon->SetupUI(cost.resourceNumber, boosted.resourceNumber);
  _price->Set(boosted);
  // A tile can be filled more than once. Without this, a click would also run the earlier
  // listener, with its old request and price.
  UiExtension::RemoveAllListeners(_buttonBuy);
  // Captured by value, because the caller's arguments need not outlive InitData. The confirmation
  // gets the boosted price as both prices.
  AddListener(_buttonBuy, this, [request, price = boosted.resourceNumber] {
    UiExtension::OpenModalConfirmGem(
        price, price, ConfirmSpendGem::BuyItem, [request] { VodeMessenger::PublishInbound(request); }, {},
        /*disableBlurOnClose=*/false)
        .Forget();
  });
}

}  // namespace Game::Scripts::Craft
