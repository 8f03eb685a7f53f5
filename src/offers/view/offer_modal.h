// What every view that sells a store product shares: a modal that waits for the grant, and a button with the price.
#pragma once

#include "shop/domain/purchases/messages.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

// Writes the store's price into its child "label".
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

class OfferModal : public GameModal {
 protected:
  void OnCreate() override;

  // `productId` is a base product.
  virtual bool Sells(const std::string& productId) const = 0;
  // Gives way to the reward popup.
  virtual void OnPurchasedSuccess(const Purchase::IAPPurchaseOutbound& purchase);

  void LogShowProduct(const std::string& productId) const;
  // Unlike Close, it waits out a transition.
  void CloseAsExpired() { CloseThen({}).Forget(); }

 private:
  void OnPurchase(const Purchase::IAPPurchaseOutbound& purchase);
};

}  // namespace Game::Scripts::UI
