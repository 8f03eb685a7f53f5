// The modals that sell one product.
#pragma once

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

class ModalGemOneTime : public ModalOneTimeOffer {
 public:
  ModalGemOneTime();
  void Initialize(const Arguments& args) override;
};

class ModalEnergyOneTime : public ModalOneTimeOffer {
 public:
  ModalEnergyOneTime();
};

class ModalRemoveAds : public OfferModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  bool Sells(const std::string& productId) const override;
  void ShowAdvertsNeeded();

  Ref<BuyButton> _buttonBuy;
  Ref<Label> _textDesc;
  Ref<ListPurchaseItems> _listPurchaseItems;
};

// Any pack, by its id. Its rewards fly to the counters in place of the reward popup.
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
