// What the modals that sell one product once share.
#pragma once

#include "offers/view/buy_button.h"
#include "offers/view/offer_modal.h"

namespace Game::Scripts::UI {

class ListPurchaseItems;
class PackItemView;

// A one-time offer. It cannot be closed for the first few seconds, and closing it declines the offer.
class ModalOneTimeOffer : public OfferModal {
 public:
  void Initialize(const Arguments& args) override;
  void WillPushEnter() override;
  void DidPushEnter() override;
  void WillPopExit(const Arguments& popArgs) override;

 protected:
  explicit ModalOneTimeOffer(const char* packId) : _packId(packId) {}

 private:
  void Bind(Binder& bind) override;
  bool Sells(const std::string& productId) const override { return productId == _packId; }
  void OnPurchasedSuccess(const Purchase::IAPPurchaseOutbound& purchase) override;
  void CountDown(int seconds);

  std::string _packId;
  const Csv::IAPProduct::Entry* _product = nullptr;
  bool _isBought = false;
  Ref<PackItemView> _pack;
  Ref<Node> _buttonClose;
  Ref<Label> _textCooldown;
};

}  // namespace Game::Scripts::UI
