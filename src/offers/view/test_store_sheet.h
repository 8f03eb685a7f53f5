// The stand-in for a real store's purchase sheet, an overlay above everything.
#pragma once

#include "offers/view/service_sheets.h"

namespace Game::Scripts::UI {

class TestStoreSheet : public ServiceSheet {
 public:
  Task<bool> Confirm(const Platform::StoreProduct& product);

 private:
  void Bind(Binder& bind) override;

  Ref<Button> _buttonPay;
  Ref<Label> _textProduct, _textPrice;
};

}  // namespace Game::Scripts::UI
