/*
 * Routes the result of a store purchase to the open offer. OnCreate subscribes to the results,
 * OnPurchase sorts them by what the derived class answers in Sells, and a success of its own opens
 * the reward popup.
 */
#include "offers/view/offer_modal.h"

#include "services/domain/analytics/trackers.h"
#include "shop/domain/purchases/purchase_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void OfferModal::OnCreate() { _subscriptions.On<IAPPurchaseOutbound>(this, &OfferModal::OnPurchase); }

void OfferModal::OnPurchase(const IAPPurchaseOutbound& purchase) {
  const bool isOwn = Sells(purchase.ProductId);
  // Another product's failure is dropped here unless TellsEveryFailure is overridden, and
  // another's success is always ignored.
  if (!purchase.IsSuccess() && (isOwn || TellsEveryFailure())) return ToastUtils::ShowLogicCode(purchase.ResultCode);
  if (isOwn && purchase.IsSuccess()) OnPurchasedSuccess(purchase);
}

void OfferModal::OnPurchasedSuccess(const IAPPurchaseOutbound& purchase) {
  UiExtension::OpenModalReward(*this, purchase.Rewards, _disableBlurOnClose, _disablePlayerInfo).Forget();
}

void OfferModal::LogShowProduct(const std::string& productId) const {
  Manager::FirebaseIAPTracker::LogShowProduct(Key, productId);
}

}  // namespace Game::Scripts::UI
