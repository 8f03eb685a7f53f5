/*
 * Runs a one-time offer from a forced wait to its purchase or refusal. Initialize locks both ways
 * of closing, DidPushEnter starts the countdown that unlocks them, and WillPopExit records a
 * refusal unless _isBought is set.
 */
#include "offers/view/single_pack_modals.h"

#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_item_view.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

constexpr int SecondsBeforeClosing = 3;

void ModalOneTimeOffer::Bind(Binder& bind) {
  bind(_pack, "pack");
  bind(_buttonClose, "button_close");
  bind(_textCooldown, "cooldown");
}

void ModalOneTimeOffer::Initialize(const Arguments&) {
  // The segment's variant is what gets logged, while Sells and the record of a refusal use the
  // base id in _packId.
  _product = PurchaseUtils::FindSegmentProduct(_packId);
  _pack->Initialize(_packId);
  _buttonClose->SetActive(false);
  ClosesOnBack = false;
  if (!_product) Close().Forget();
}

void ModalOneTimeOffer::WillPushEnter() {
  OfferModal::WillPushEnter();
  if (_product) LogShowProduct(_product->vodeProductId);
}

void ModalOneTimeOffer::DidPushEnter() { CountDown(SecondsBeforeClosing); }

// Calls itself once a second: 3, 2 and 1 show the text, and 0 clears it and unlocks the button and
// the back key together.
void ModalOneTimeOffer::CountDown(int seconds) {
  ClosesOnBack = seconds == 0;
  _buttonClose->SetActive(ClosesOnBack);
  _textCooldown->SetText(ClosesOnBack ? "" : LocalizationUtils::GetCommon("Close_popup_after_x", seconds));
  if (seconds > 0) After(1, [this, seconds] { CountDown(seconds - 1); });
}

void ModalOneTimeOffer::OnPurchasedSuccess(const Purchase::IAPPurchaseOutbound& purchase) {
  // Set before the reward popup takes over, or WillPopExit would record a bought pack as refused.
  _isBought = true;
  OfferModal::OnPurchasedSuccess(purchase);
}

void ModalOneTimeOffer::WillPopExit(const Arguments& popArgs) {
  if (_product && !_isBought) Player::DailyReward().NotBoughtIAPOncePack(_packId);
  OfferModal::WillPopExit(popArgs);
}

}  // namespace Game::Scripts::UI
