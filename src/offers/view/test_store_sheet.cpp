#include "offers/view/test_store_sheet.h"

#include "engine/input/input.h"
#include "offers/view/advert_sheet.h"
#include "platform/adverts.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "shop/view/shop_all_iap_item_view.h"
#include "ui/ui_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void TestStoreSheet::Bind(Binder& bind) {
  ServiceSheet::Bind(bind);
  bind(_buttonPay, "button_pay");
  bind(_textProduct, "product");
  bind(_textPrice, "price");
}

Task<bool> TestStoreSheet::Confirm(const Platform::StoreProduct& product) {
  // The name that the shop gives it, as a real store shows the title that the game registered for the product.
  const std::string base = PurchaseUtils::GetBaseProductId(product.Id);
  const bool isListed = PurchaseUtils::GetProductType(base) != Vode::IAPProductType::UNDEFINED;
  _textProduct->SetText(isListed ? ShopAllIAPItemView::ProductName(base) : product.StoreId);
  _textPrice->SetText(product.LocalizedPriceText);
  AddListener(_buttonPay, this, [this] { Answer(true); });
  return AwaitAnswer();
}

}  // namespace Game::Scripts::UI
