#include "offers/view/test_store_sheet.h"

#include "engine/input/input.h"
#include "offers/view/advert_sheet.h"
#include "platform/adverts.h"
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
  _textProduct->SetText(product.StoreId);
  _textPrice->SetText(product.LocalizedPriceText);
  AddListener(_buttonPay, this, [this] { Answer(true); });
  return AwaitAnswer();
}

}  // namespace Game::Scripts::UI
