#include "offers/view/single_pack_modals.h"

#include "offers/view/pack_item_view.h"
#include "offers/view/purchase_items.h"
#include "player/domain/cloud/nimbrel_remote_config.h"
#include "player/domain/player.h"
#include "player/domain/state/player_daily_reward.h"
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

void ModalOneTimeOffer::CountDown(int seconds) {
  ClosesOnBack = seconds == 0;
  _buttonClose->SetActive(ClosesOnBack);
  _textCooldown->SetText(ClosesOnBack ? "" : LocalizationUtils::GetCommon("Close_popup_after_x", seconds));
  if (seconds > 0) After(1, [this, seconds] { CountDown(seconds - 1); });
}

void ModalOneTimeOffer::OnPurchasedSuccess(const Purchase::IAPPurchaseOutbound& purchase) {
  _isBought = true;
  OfferModal::OnPurchasedSuccess(purchase);
}

void ModalOneTimeOffer::WillPopExit(const Arguments& popArgs) {
  if (_product && !_isBought) Player::DailyReward().NotBoughtIAPOncePack(_packId);
  OfferModal::WillPopExit(popArgs);
}

ModalGemOneTime::ModalGemOneTime() : ModalOneTimeOffer(IAPConstant::PACK_GEM_ONCE_TIME) {}

void ModalGemOneTime::Initialize(const Arguments& args) {
  _disableBlurOnClose = args.Get<bool>(0, true);
  _disablePlayerInfo = args.Get<bool>(1, false);
  ModalOneTimeOffer::Initialize(args);
}

ModalEnergyOneTime::ModalEnergyOneTime() : ModalOneTimeOffer(IAPConstant::PACK_ENERGY_ONCE_TIME) {}

void ModalRemoveAds::Bind(Binder& bind) {
  bind(_buttonBuy, "button_buy");
  bind(_textDesc, "adverts_needed");
  bind(_listPurchaseItems, "contents");
}

void ModalRemoveAds::Initialize(const Arguments&) {
  _buttonBuy->Sell(PurchaseUtils::FindProduct(IAPConstant::REMOVE_ADS));
  _buttonBuy->MayBuy = [] {
    const bool isAvailable = PurchaseUtils::IsAvailablePackRemoveAds();
    if (!isAvailable) ToastUtils::Show(LocalizationUtils::GetGameUI("unavailable_pack"));
    return isAvailable;
  };
  const auto& pack = VodeLoader::GetCsv<Csv::IAPRemoveAdsData>().entry;
  _listPurchaseItems->ShowListItemsPurchase(Sells(pack.vodeProductId) ? pack.rewards : std::vector<Resource>());
  ShowAdvertsNeeded();
}

void ModalRemoveAds::ShowAdvertsNeeded() {
  const int64_t needed =
      Singleton::Of<NimbrelRemoteConfig>().GetValueAsLong(FirebaseRemoteConfigKey::INTER_REWARDED_PER_AGE);
  const int watched = Player::Tracking().AdCountDaily;
  _textDesc->SetActive(Player::Tracking().AgeInGame >= 1 && watched < needed);
  _textDesc->SetText(
      LocalizationUtils::GetGameUI("Complete_x_ads_to_disable_interstitial", fmt::format("{}({})", needed, watched)));
}

bool ModalRemoveAds::Sells(const std::string& productId) const { return productId == IAPConstant::REMOVE_ADS; }

void ModalPack::Bind(Binder& bind) { bind(_pack, "pack"); }

void ModalPack::Initialize(const Arguments& args) {
  _hidesPlayerInfo = true;
  packId = args.Get<std::string>(0, "");
  _pack->Initialize(packId);
}

void ModalPack::OnPurchasedSuccess(const Purchase::IAPPurchaseOutbound& purchase) {
  CloseThen([rewards = purchase.Rewards, start = _pack->GetNode().Position()] {
    VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {rewards, start});
  }).Forget();
}

}  // namespace Game::Scripts::UI
