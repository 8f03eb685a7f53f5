// Shows the player's piggy bank as it was at the opening, and sells it while it is full. Given a product, it sells that
// bank at once, without looking at the player's.
#pragma once

#include "offers/domain/state/player_piggy_bank.h"
#include "offers/view/buy_button.h"
#include "offers/view/offer_modal.h"

namespace Game::Scripts {

class TextTimerCountdown;

}

namespace Game::Scripts::UI {

class ModalPiggyBank : public OfferModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  bool Sells(const std::string& productId) const override;
  void ShowRemoteBuy(const Csv::IAPProduct::Entry* product);
  void ShowPlayersBank(Shared<Vode::PiggyBank::PlayerPiggyBank> bank);
  void ShowAmount(int64_t amount, const Csv::IAPPiggyBank::Entry& row);

  Ref<BuyButton> _buttonBuy;
  Ref<TextTimerCountdown> _timer;
  Ref<Slider> _bar;
  Ref<Image> _iconMoney;
  Ref<Label> _textAccumulated, _textMax;
};

}  // namespace Game::Scripts::UI
