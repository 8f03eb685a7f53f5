// What every view that sells a store product shares: a modal that waits for the grant.
#pragma once

#include "shop/domain/purchases/messages.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class OfferModal : public GameModal {
 protected:
  void OnCreate() override;

  // `productId` is a base product.
  virtual bool Sells(const std::string& productId) const = 0;
  // Gives way to the reward popup.
  virtual void OnPurchasedSuccess(const Purchase::IAPPurchaseOutbound& purchase);
  // Whether a failed purchase of another product is told here too, as its toast. The others tell only their own.
  virtual bool TellsEveryFailure() const { return false; }

  void LogShowProduct(const std::string& productId) const;
  // Unlike Close, it waits out a transition.
  void CloseAsExpired() { CloseThen({}).Forget(); }

 private:
  void OnPurchase(const Purchase::IAPPurchaseOutbound& purchase);
};

}  // namespace Game::Scripts::UI
