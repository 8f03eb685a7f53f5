/*
 * Shows a product's price and starts its purchase on a tap, once MayBuy, if set, agrees.
 */
#include "offers/view/buy_button.h"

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
  // Keeps the pointer, not a copy, so the row must stay valid while the button holds it.
  _product = product;
  _textPrice->SetText(product ? PurchaseExtension::GetLocalizedPriceString(*product) : "");
}

void BuyButton::OnClick() {
  if (_product && (!MayBuy || MayBuy())) Singleton::Of<PurchaseManager>().Purchase(*_product);
}

}  // namespace Game::Scripts::UI
