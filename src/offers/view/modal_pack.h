// Any pack, by its id. Its rewards fly to the counters in place of the reward popup.
#pragma once

#include "offers/view/buy_button.h"
#include "offers/view/offer_modal.h"

namespace Game::Scripts::UI {

class PackItemView;

class ModalPack : public OfferModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  bool Sells(const std::string& productId) const override { return productId == packId; }
  void OnPurchasedSuccess(const Purchase::IAPPurchaseOutbound& purchase) override;

  std::string packId;
  Ref<PackItemView> _pack;
};

}  // namespace Game::Scripts::UI
