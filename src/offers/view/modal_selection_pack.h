// Sells one of several packs, side by side, for a time that starts when the offer is first shown.
#pragma once

#include "offers/view/offer_modal.h"

namespace Game::Scripts {

class TextTimerCountdown;

}

namespace Game::Scripts::UI {

class ModalSelectionPack : public OfferModal {
 public:
  void Initialize(const Arguments& args) override;
  void WillPushEnter() override;
  void WillPopExit(const Arguments& popArgs) override;

 private:
  void Bind(Binder& bind) override;
  bool Sells(const std::string& productId) const override;

  const Csv::IAPSelectionPack::Entry* _dataEntry = nullptr;
  Ref<Node> _rectPackItems;
  Ref<TextTimerCountdown> _timer;
};

}  // namespace Game::Scripts::UI
