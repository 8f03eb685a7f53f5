/*
 * Shows an already computed SpeedUpPrice on a button, together with the player's gem balance at
 * that moment. Show has to run again when the price or the balance changes.
 */
#include "production/view/speed_up_price_tag.h"

#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "production/domain/speed_up_cost.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"

namespace Game::Scripts {

void SpeedUpPriceTag::Bind(Binder& bind) {
  bind(_iconAds, "icon_ads");
  bind(_iconGem, "icon_gem");
  bind(_txtPrice, "price");
  bind(_boostUpIcon, "boost_up");
}

void SpeedUpPriceTag::Show(const SpeedUpPrice& price, bool isCanWatchAds) {
  _boostUpIcon->SetupUI(price.OriginPrice, price.Price);
  _iconGem->SetActive(price.Price > 0);
  // At price 0 the ad icon stays hidden even if isCanWatchAds is true.
  _iconAds->SetActive(price.Price > 0 && isCanWatchAds);
  _txtPrice->SetText(TextUtils::GetTextRequire(Player::Money().GetMoney(MoneyType::GEM), price.Price));
}

}  // namespace Game::Scripts
