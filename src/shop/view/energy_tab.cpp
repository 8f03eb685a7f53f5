/*
 * Fills the tab from three tables and reacts when a purchase or claim is answered. ShowTab
 * subscribes to the results and then lets the base class show the rows. A card sends its request,
 * and the result comes back here, where the reward flies from the selected card. A paid advert
 * slot also rebuilds the list, because its counts have changed.
 */
#include "shop/view/energy_tab.h"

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
#include "shop/view/energy_item_view.h"
#include "shop/view/shop_card.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

using enum EnergyItemData::BuyType;
using enum EnergyItemData::ItemType;
using Rows = EnergyTab::Rows;

constexpr double FreeRowSelectDelay = 0.3;

void AddAdvertSlots(Rows& rows) {
  auto& allowance = Player::DailyReward().AdsInShop;
  if (!allowance.IsAdsUnlocked() || !TutorialManager::IsCompleted()) return;
  // Comes before the counts are read, as the rows below are built from them.
  allowance.RefreshAdsStack();
  for (const auto& [id, slot] : VodeLoader::GetCsv<Csv::AdsInShopData>().data) {
    // Free claims are used up before adverts. With 1 free and 3 adverts the slot is a Free row,
    // with 0 and 3 an Ads row, and with 0 and 0 it is left out.
    const bool isFree = allowance.GetAdsStack(id, true) > 0;
    if (!isFree && allowance.GetAdsStack(id, false) <= 0) continue;
    // Cost takes the slot's daily views instead of a price, because the card prints it after the
    // slash.
    rows.push_back({id, slot.reward.resourceNumber, slot.GetStack(false, Player::Segment().Group),
                    isFree ? Free : EnergyItemData::BuyType::Ads,
                    id == Vode::Ads::AdsInShopConstant::ADS_DYNAMITE ? Dynamite : Energy, slot.reward});
  }
}

void AddDynamite(Rows& rows) {
  for (const auto& [type, dynamite] : VodeLoader::GetCsv<Csv::DynamiteData>().data) {
    if (!dynamite.isInShop) continue;
    const int64_t owned = Player::Item().GetItem(type);
    const int64_t price = dynamite.cost.resourceNumber;
    const Resource item = Resource::Item(type, 1);
    // A daily free dynamite never reaches the branches below, so once its claim is gone it is not
    // listed, even if the player owns some.
    if (dynamite.isDailyFree) {
      if (Player::DailyReward().IsDynamiteFreeClaim(type)) rows.push_back({type, 1, price, Free, Dynamite, item});
    } else if (owned > 0) {
      // Owned dynamite replaces the gem offer: with 2 in stock the row shows 2 and uses them, and
      // the Buy row returns at 0.
      rows.push_back({type, owned, price, Use, Dynamite, item});
    } else if (price != 0) {
      // Dynamite with a price of 0 that is neither owned nor daily free has no way to be had here,
      // so it gets no row.
      rows.push_back({type, 1, price, Buy, Dynamite, item});
    }
  }
}

}  // namespace

Rows EnergyTab::BuildRows() const {
  Rows rows;
  AddAdvertSlots(rows);
  AddDynamite(rows);
  for (const auto& [id, pack] : VodeLoader::GetCsv<Csv::EnergyBuyCostData>().data) {
    rows.push_back({id, pack.reward.resourceNumber, pack.cost.resourceNumber, Buy, Energy, pack.reward});
  }
  return rows;
}

void EnergyTab::ShowTab(int selectDataIndex) {
  Dispose();
  // One handler serves both slot messages. A failure is passed over without a toast, unlike the
  // two purchases below, and the reward is tested before it is read.
  const auto onSlot = [this](const auto& result) {
    if (result.IsSuccess() && result.Reward) OnSlotPaid(*result.Reward);
  };
  _subscriptions.On<Vode::Ads::AdsInShopViewOutbound>(onSlot);
  _subscriptions.On<Vode::Ads::AdsFreeInShopGetOutbound>(onSlot);
  _subscriptions.On<Money::EnergyBuyOutbound>([this](const Money::EnergyBuyOutbound& result) {
    if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);
    FlyFromSelectedCard(*result.Reward, FlyingItemData::Direct);
  });
  _subscriptions.On<Item::ItemBuyOutbound>([this](const Item::ItemBuyOutbound& result) {
    if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);
    for (const Resource& reward : result.Rewards) FlyFromSelectedCard(reward, FlyingItemData::Direct);
  });
  ShopTab::ShowTab(selectDataIndex);
  // Follows the base call because it looks at the rows and their cells. It is not awaited, so
  // ShowTab returns before the delay is over.
  SelectIfFree(selectDataIndex).Forget();
}

Task<> EnergyTab::SelectIfFree(int row) {
  // Also stops a negative row, which stands for no selection. Only a free row is selected by
  // itself.
  if (row < 0 || row >= std::ssize(_items) || _items[row].TypeOfBuy != Free) co_return;
  co_await Delay(FreeRowSelectDelay);
  // Another tab may be showing by now.
  auto* cell = dynamic_cast<EnergyItemView*>(Controller().GetCellViewAtDataIndex(row));
  // OnSelect on a row that is already selected would let it go, since ModalShop toggles, so the
  // check keeps a tap made during the delay.
  if (cell && !Controller().CheckSelect(row)) Controller().OnSelect(row, cell);
}

void EnergyTab::OnSlotPaid(const Resource& reward) {
  // Must run before ResetSelect, because the starting point is found through the selection.
  FlyFromSelectedCard(reward, FlyingItemData::Staged);
  VodeMessenger::Publish(Signals::UpdateNotification, false);
  // The slot may leave the list, and the selection must not pass to a row that costs gems.
  Controller().ResetSelect();
  ReloadScroll(0);
}

void EnergyTab::FlyFromSelectedCard(const Resource& reward, int flyingStyle) {
  // Remains the start when no selected row has a cell in view.
  Vec2 start = Screen::Area().Center();
  for (int row = 0; row < std::ssize(_items); ++row) {
    const ListCell* cell = Controller().GetCellViewAtDataIndex(row);
    if (cell && Controller().CheckSelect(row)) start = cell->GetNode().Position();
  }
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {{reward}, start, flyingStyle});
}

}  // namespace Game::Scripts::UI
