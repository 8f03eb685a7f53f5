/*
 * Shows one row of energy or dynamite and acts on its button. TypeOfBuy selects the price text,
 * while TypeOfItem decides first what a choice does: dynamite goes to placement, energy is
 * requested by message or earned through an advert. The card only sends requests; EnergyTab
 * listens for the results and shows the reward.
 */
#include "shop/view/energy_item_view.h"

#include "engine/render/view.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "obstacles/view/dynamite_in_shop.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "services/domain/state/player_segment.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "shop/domain/adverts/messages.h"
#include "shop/view/shop_card.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using enum EnergyItemData::BuyType;
using enum EnergyItemData::ItemType;

void EnergyItemView::SetupUI() {
  // Membership in the advert table marks a slot, because its TypeOfBuy may be Free as well as Ads.
  // The slot picture wins over the item type, so a slot that gives dynamite also gets the video
  // picture.
  const bool isSlot = VodeLoader::GetCsv<Csv::AdsInShopData>().data.contains(data.Id);
  const Sprite* picture = isSlot         ? SpriteUtils::GetIconRawPack(MoneyType::VIDEO, data.Id)
                          : IsDynamite() ? SpriteUtils::GetDynamiteSprite(data.Id)
                                         : SpriteUtils::GetIconRawPack(MoneyType::ENERGY, data.Id);
  Card().Show(fmt::format("energy_{}", data.Id),
              fmt::format("<color={}>{}</color>", IsDynamite() ? "white" : "#25B3FE",
                          LocalizationUtils::GetCommon("Count_x", data.NumberReward)),
              picture);
  Card().SetNotification(data.TypeOfBuy == Free || data.TypeOfBuy == EnergyItemData::BuyType::Ads);
  // A resource id that is not in the dynamite table finds nothing, and the card then gets no note.
  if (const auto* dynamite = VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(data.Resource.resourceId)) {
    Card().SetNote(LocalizationUtils::GetGameUI("dynamite_info", dynamite->energy));
  }
  ShowPrice();
}

void EnergyItemView::ShowPrice() {
  if (data.TypeOfBuy == Free) {
    Card().SetPrice(LocalizationUtils::GetCommon("Free"));
  } else if (data.TypeOfBuy == Buy) {
    // A Use row matches no branch here and sets no price, as the player already owns the item.
    Card().SetPrice(Resource::Money(MoneyType::GEM, data.Cost));
  } else if (data.TypeOfBuy != Use) {
    // Views left over views a day: with 3 left and a Cost of 5 the text is "3/5".
    Card().SetPrice(fmt::format("{}/{}", Player::DailyReward().AdsInShop.GetAdsStack(data.Id, false), data.Cost),
                    SpriteUtils::GetResourceSprite(ResourceType::MONEY, MoneyType::VIDEO));
  }
}

void EnergyItemView::OnChoice() {
  if (IsDynamite()) {
    // Gems matter only to a Buy row; a free or owned dynamite goes straight to placement.
    if (data.TypeOfBuy == Buy && !ShopCard::CanAfford(Resource::Money(MoneyType::GEM, data.Cost))) return;
    Card().StartPlacing(data.Resource.resourceId, ConstructionSource::DynamiteInShop);
  } else if (data.TypeOfBuy == Free) {
    VodeMessenger::PublishInbound(Vode::Ads::AdsFreeInShopGetInbound{.Id = data.Id});
  } else if (data.TypeOfBuy == Buy) {
    VodeMessenger::PublishInbound(Money::EnergyBuyInbound{.Id = data.Id});
  } else {
    // What is left for energy is an advert slot, since the tab builds Use rows for dynamite only.
    OnWatchAds();
  }
}

void EnergyItemView::OnWatchAds() {
  const Vode::Ads::AdsInShopViewInbound request{.Id = data.Id, .PlacementId = AdsRewardPlacement::ENERGY_SHOP};
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  // The listener is set before the advert is shown, so that its outcome has a receiver. It holds a
  // copy of the request and not the card, because it may run after this function has returned and
  // the list has reused the card for another row.
  adverts.SetAdsListener([request](int) { VodeMessenger::PublishInbound(request); },
                         [](int code) { ToastUtils::ShowLogicCode(code); });
  adverts.ShowAds(AdsRewardPlacement::ENERGY_SHOP, EarnSource::AdsInShop, data.Id);
}

}  // namespace Game::Scripts::UI
