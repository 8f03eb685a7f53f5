// The modals that sell packs as the pages of a carousel. Whoever opens one has decided that its packs are on offer.
#pragma once

#include "offers/view/offer_modal.h"
#include "shop/domain/purchases/pack_lookups.h"

namespace Game::Scripts::UI {

class PackItemView;

class ModalMultiPacks : public OfferModal {
 public:
  void Initialize(const Arguments& args) override;
  void WillPushEnter() override;

 protected:
  // Calls AddPage, unless the pack cannot be shown.
  virtual void SetupPage(const std::string& packId) = 0;
  PackItemView& AddPage(const std::string& packId);

  bool Sells(const std::string& productId) const override { return Csv::Contains(packIds, productId); }
  void OnPurchasedSuccess(const Purchase::IAPPurchaseOutbound& purchase) override;
  void LogShowFirstPack() const;

  // Those not bought in this modal.
  ProductIds packIds;

 private:
  void Bind(Binder& bind) override;
  void SetupButton();

  Ref<Pager> pageScrollView;
  Ref<Button> buttonNext, buttonPrevious;
  Ref<Node> pageToggleGroup;
  std::vector<Ref<Toggle>> pageToggles;
};

}  // namespace Game::Scripts::UI
