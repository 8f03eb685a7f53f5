/*
 * Puts the product that ends adverts on the button, lists its contents and tells the player how
 * far today's adverts have come. Initialize uses the Refs that Bind fills, so Bind has to come
 * first. OfferModal asks Sells which purchase results belong here.
 */
#include "offers/view/modal_remove_ads.h"

#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/list_purchase_items.h"
#include "offers/view/pack_item_view.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void ModalRemoveAds::Bind(Binder& bind) {
  bind(_buttonBuy, "button_buy");
  bind(_textDesc, "adverts_needed");
  bind(_listPurchaseItems, "contents");
}

void ModalRemoveAds::Initialize(const Arguments&) {
  _buttonBuy->Sell(PurchaseUtils::FindProduct(IAPConstant::REMOVE_ADS));
  // Availability is worked out at each call, not at the opening, so a pack that has since become
  // unavailable is refused with a toast.
  _buttonBuy->MayBuy = [] {
    const bool isAvailable = PurchaseUtils::IsAvailablePackRemoveAds();
    if (!isAvailable) ToastUtils::Show(LocalizationUtils::GetGameUI("unavailable_pack"));
    return isAvailable;
  };
  const auto& pack = VodeLoader::GetCsv<Csv::IAPRemoveAdsData>().entry;
  // A row that names another product gives an empty list, so foreign rewards never appear beside
  // this button.
  _listPurchaseItems->ShowListItemsPurchase(Sells(pack.vodeProductId) ? pack.rewards : std::vector<Resource>());
  ShowAdvertsNeeded();
}

void ModalRemoveAds::ShowAdvertsNeeded() {
  const int64_t needed =
      Singleton::Of<NimbrelRemoteConfig>().GetValueAsLong(FirebaseRemoteConfigKey::INTER_REWARDED_PER_AGE);
  const int watched = Player::Tracking().AdCountDaily;
  // With 5 needed and an age of at least 1, 4 watched shows the line and 5 hides it.
  _textDesc->SetActive(Player::Tracking().AgeInGame >= 1 && watched < needed);
  _textDesc->SetText(LocalizationUtils::GetGameUI("Complete_x_ads_to_disable_interstitial",
                                                  LocalizationUtils::GetCommon("Bracketed_x_y", {needed, watched})));
}

bool ModalRemoveAds::Sells(const std::string& productId) const { return productId == IAPConstant::REMOVE_ADS; }

}  // namespace Game::Scripts::UI
