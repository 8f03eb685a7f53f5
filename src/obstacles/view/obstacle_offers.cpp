// What an obstacle offers to a player who cannot pay for it.
#include "obstacles/view/obstacle.h"

#include "gamedata/obstacle_ids.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_suggestions.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"

namespace Game::Scripts::Obstacles {
namespace {

// The shop has some of it to give away today.
bool IsFreeInShop(const Resource& cost) {
  Ads::AdsInShop& allowance = Player::DailyReward().AdsInShop;
  if (!allowance.IsAdsUnlocked()) return false;
  // Brings the allowance up to date before its remaining counts are read below.
  allowance.RefreshAdsStack();
  for (const auto& [id, row] : VodeLoader::GetCsv<Csv::AdsInShopData>().data) {
    if (row.reward == cost && allowance.GetAdsStack(id, true) > 0) return true;
  }
  return false;
}

}  // namespace

int Obstacle::GetTabShopToRecommend() const {
  return OriginCost().IsMoney(MoneyType::ENERGY) ? ShopTabCategory::ENERGY : ShopTabCategory::BUILDING;
}

// Needs a finished tutorial, an unlocked feature, a remaining view and a reward that matches the
// price and is not cooling down. The stack is refreshed before its number is read.
bool Obstacle::IsAdsAvailable() const {
  constexpr int Feature = FeatureType::ADS_RESOURCE_LACK;
  Ads::AdsDailyWithRegenTime& allowance = Player::DailyReward().AdsResourceLack;
  if (!TutorialManager::IsCompleted() || !allowance.IsAdsUnlocked(Feature).first) return false;
  allowance.RefreshAdsStack(Feature);
  const auto rewardId = VodeLoader::GetCsv<Csv::AdsResourceLackRewardData>().GetRewardIdExistResource(OriginCost());
  return allowance.StackNumber > 0 && rewardId && !allowance.IsInRewardCooldown(Feature, *rewardId);
}

// Offers are tried in order and the first one shown ends the search: free goods, packs or the key
// popup, then an advert. A rare item gets only a message, and anything else leads to the shop.
void Obstacle::TriggerModal() {
  const Resource cost = Cost();
  if (TriggerPacks(cost) || UiExtension::TriggerModalWatchAds(cost)) return;
  if (ObstacleUtils::IsNeedItemRare(cost)) return ToastUtils::ShowLogicCode(LogicCode::NOT_ENOUGH_RESOURCES);
  UiExtension::OpenModal(ModalKeys::Shop, {GetTabShopToRecommend()}).Forget();
}

// Returns true once something has been opened, which stops TriggerModal from opening a second
// offer on top.
bool Obstacle::TriggerPacks(const Resource& cost) {
  if (IsFreeInShop(cost)) {
    UiExtension::OpenModal(ModalKeys::Shop, {GetTabShopToRecommend(), 0}).Forget();
    return true;
  }
  if (Purchase::PurchaseSuggestUtils::TriggerPackContainItem(cost, true, false, true)) return true;
  if (!ObstacleUtils::IsNeedKey(cost)) return false;

  // Opening the popup again would otherwise add a second subscription, and one purchase would
  // start the work twice.
  exploitChestWithKey.Clear();
  exploitChestWithKey.On(Signals::ExploitChestWithKey, [this](Cell chest) {
    // The signal carries the chest's cell, so other chests waiting for keys ignore it. The
    // subscription is dropped when work starts or the obstacle leaves the map.
    if (chest == tileMapPos) Exploit();
  });
  UiExtension::OpenModal(ModalKeys::ChestHint, {cost, tileMapPos}).Forget();
  return true;
}

}  // namespace Game::Scripts::Obstacles
