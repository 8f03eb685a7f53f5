// Writes the store's price into its child "label".
#pragma once

#include "shop/domain/purchases/messages.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class BuyButton : public Widget {
 public:
  // Without a product it shows no price and a tap does nothing.
  void Sell(const Csv::IAPProduct::Entry* product);

  // Asked at each tap, if set.
  std::function<bool()> MayBuy;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnClick();

  const Csv::IAPProduct::Entry* _product = nullptr;
  Ref<Button> _button;
  Ref<Label> _textPrice;
};

}  // namespace Game::Scripts::UI
