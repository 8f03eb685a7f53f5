// The modal that sells the end of adverts.
#pragma once

#include "offers/view/buy_button.h"
#include "offers/view/offer_modal.h"

namespace Game::Scripts::UI {

class ListPurchaseItems;

class ModalRemoveAds : public OfferModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  bool Sells(const std::string& productId) const override;
  // OfferModal::OnPurchase therefore toasts a failed purchase even where Sells says no. Successes
  // are unaffected: only that of REMOVE_ADS leads from here to the reward popup.
  bool TellsEveryFailure() const override { return true; }
  void ShowAdvertsNeeded();

  Ref<BuyButton> _buttonBuy;
  Ref<Label> _textDesc;
  Ref<ListPurchaseItems> _listPurchaseItems;
};

}  // namespace Game::Scripts::UI
