#include "offers/view/offer_modal.h"

#include "services/domain/analytics/trackers.h"
#include "shop/domain/purchases/purchase_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void OfferModal::OnCreate() { _subscriptions.On<IAPPurchaseOutbound>(this, &OfferModal::OnPurchase); }

void OfferModal::OnPurchase(const IAPPurchaseOutbound& purchase) {
  // Another product's failure is told by the view that sold it, which may lie beneath; here it would show twice.
  if (!Sells(purchase.ProductId)) return;
  purchase.IsSuccess() ? OnPurchasedSuccess(purchase) : ToastUtils::ShowLogicCode(purchase.ResultCode);
}

void OfferModal::OnPurchasedSuccess(const IAPPurchaseOutbound& purchase) {
  UiExtension::OpenModalReward(*this, purchase.Rewards, _disableBlurOnClose, _disablePlayerInfo).Forget();
}

void OfferModal::LogShowProduct(const std::string& productId) const {
  Manager::FirebaseIAPTracker::LogShowProduct(Key, productId);
}

}  // namespace Game::Scripts::UI
