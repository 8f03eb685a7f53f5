#include "offers/view/offer_modal.h"

#include "services/domain/analytics/trackers.h"
#include "shop/domain/purchases/purchase_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void BuyButton::Bind(Binder& bind) {
  bind(_button);
  bind(_textPrice, "label");
}

void BuyButton::OnCreate() { AddListener(_button, this, &BuyButton::OnClick); }

void BuyButton::Sell(const Csv::IAPProduct::Entry* product) {
  _product = product;
  _textPrice->SetText(product ? PurchaseExtension::GetLocalizedPriceString(*product) : "");
}

void BuyButton::OnClick() {
  if (_product && (!MayBuy || MayBuy())) Singleton::Of<PurchaseManager>().Purchase(*_product);
}

void OfferModal::OnCreate() { _subscriptions.On<IAPPurchaseOutbound>(this, &OfferModal::OnPurchase); }

void OfferModal::OnPurchase(const IAPPurchaseOutbound& purchase) {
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
