/*
 * Shows either a given product's bank as full or the player's own bank with its progress,
 * countdown and buy button. Initialize chooses between the two, and both draw the amount through
 * ShowAmount. The player's bank is shared with the button's check, so a tap sees its current
 * state.
 */
#include "offers/view/modal_piggy_bank.h"

#include "kernel/domain/state/player.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/view.h"
#include "ui/widgets/text_timer_countdown.h"

namespace Game::Scripts::UI {

using Vode::PiggyBank::PlayerPiggyBank;
using Vode::PiggyBank::PiggyBankState::OFFER;

void ModalPiggyBank::Bind(Binder& bind) {
  bind(_buttonBuy, "button_buy");
  bind(_timer, "countdown");
  bind(_bar, "bar");
  bind(_iconMoney, "money");
  bind(_textAccumulated, "bar/label");
  bind(_textMax, "full");
}

void ModalPiggyBank::Initialize(const Arguments& args) {
  // The second argument selects the given product. Otherwise the player's bank is shown, and with
  // no bank the bare layout stays.
  if (args.Get<bool>(1, false)) {
    ShowRemoteBuy(args.Get<const Csv::IAPProduct::Entry*>(0));
  } else if (const auto bank = Player::Tracking().PiggyBank) {
    ShowPlayersBank(bank);
  }
}

void ModalPiggyBank::ShowRemoteBuy(const Csv::IAPProduct::Entry* product) {
  const auto* row = product ? VodeLoader::GetCsv<Csv::IAPPiggyBank>().data.Find(product->vodeProductId) : nullptr;
  if (!row) return;
  _buttonBuy->Sell(product);
  // Shown full, as that is what the product pays; the bare layout would show no money and an empty bar.
  ShowAmount(row->moneyAmount, *row);
}

void ModalPiggyBank::ShowPlayersBank(Shared<PlayerPiggyBank> bank) {
  // Must come before the reads below, since the time or the player's level may have changed the
  // state and with it the end time.
  bank->Refresh();
  const auto* product = PurchaseUtils::FindProduct(bank->VodeProductId);
  if (!product) return;
  _timer->SetActive(true);
  _timer->StartTimer(bank->GetEndTime(), [this] { CloseAsExpired(); });
  if (!bank->Row()) return;

  ShowAmount(bank->AmountAccumulated, *bank->Row());
  _textMax->SetActive(bank->State == OFFER);
  // Grey is only the look: the button still gets its product, so a tap reaches MayBuy and brings
  // up the toast.
  _buttonBuy->GetRect().IsGrey = bank->State != OFFER;
  _buttonBuy->Sell(product);
  // Capturing the shared pointer keeps the bank alive as long as this check exists.
  _buttonBuy->MayBuy = [bank] {
    if (bank->State != OFFER) ToastUtils::Show(LocalizationUtils::GetCommon("piggy_bank_not_offer"));
    return bank->State == OFFER;
  };
}

void ModalPiggyBank::ShowAmount(int64_t amount, const Csv::IAPPiggyBank::Entry& row) {
  _iconMoney->SetSprite(SpriteUtils::GetResourceSprite(ResourceType::MONEY, row.moneyType));
  // With 30 saved of 120 the bar fills to 0.25 and the label reads 30/120. Without the casts the
  // division would give 0 until the bank is full.
  _bar->SetFill(static_cast<float>(amount) / static_cast<float>(row.moneyAmount));
  _textAccumulated->SetText(fmt::format("{}/{}", amount, row.moneyAmount));
}

// Goes by type, not by the bank's current id, because OnBuyPiggyBank can move that id on to the
// next bank.
bool ModalPiggyBank::Sells(const std::string& productId) const {
  return PurchaseUtils::GetProductType(productId) == IAPProductType::PIGGY_BANK;
}

}  // namespace Game::Scripts::UI
